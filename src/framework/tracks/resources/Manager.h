#pragma once

#include "framework/tracks/resources/Resource.h"

#include <filesystem>
#include <memory>

namespace vellora {
class TrackList;
struct TrackFiles;
} // namespace vellora

namespace vellora::VersionedResources {

/// Finds and reads versioned resources. The application provides one as a facility.
class Manager {
public:
    Manager(std::unique_ptr<IStorage> storage, std::unique_ptr<ISpecificResourceResolver> trackResourceResolver);
    /// Over the files of a content folder, in the versions that the list names now.
    Manager(const std::filesystem::path& content, const TrackList& tracks);

    /// Throws std::out_of_range, with the kind as its message, when no shipped track has such a file.
    Resource GetLatest(const std::string& kind) const;
    /// Throws std::runtime_error when the file is missing or damaged.
    Bytes GetContents(const Resource& resource) const;
    /// The latest contents of a track's four physics files. Throws as the two above do.
    TrackFiles GetTrackFiles(std::string_view trackName) const;

private:
    std::unique_ptr<IStorage> storage;
    std::unique_ptr<ISpecificResourceResolver> trackResourceResolver;
};

} // namespace vellora::VersionedResources
