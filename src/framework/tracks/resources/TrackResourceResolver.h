#pragma once

#include "framework/tracks/Track.h"
#include "framework/tracks/resources/Resource.h"

namespace vellora::VersionedResources {

/// The latest version of a track's physics file is the one that its track asset names.
class TrackResourceResolver : public ISpecificResourceResolver {
public:
    explicit TrackResourceResolver(std::vector<Track> tracks) : tracks(std::move(tracks)) {}

    std::optional<Resource> TryGet(const std::string& kind, std::optional<std::string> version = {}) const override;

private:
    std::vector<Track> tracks;
};

} // namespace vellora::VersionedResources
