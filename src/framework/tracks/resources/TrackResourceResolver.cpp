#include "framework/tracks/resources/TrackResourceResolver.h"

namespace vellora::VersionedResources {
namespace {

constexpr std::pair<const char*, std::string Track::*> Files[] = {{"PhysicTrack.bytes", &Track::PhysicTrackHash},
                                                                  {"PhysicTrackCurves.bytes", &Track::PhysicCurveHash},
                                                                  {"PhysicFlags.bytes", &Track::PhysicFlagsHash},
                                                                  {"FeatureMaps.bytes", &Track::PhysicFeatureMapsHash}};

} // namespace

std::optional<Resource> TrackResourceResolver::TryGet(const std::string& kind,
                                                      std::optional<std::string> version) const {
    if (version) {
        return Resource{kind, std::move(*version)};
    }
    for (const auto& [file, hash] : Files) {
        for (const Track& track : tracks) {
            if (kind == "Physic/" + track.TrackName + "/" + file) {
                return Resource{kind, track.*hash};
            }
        }
    }
    return std::nullopt;
}

} // namespace vellora::VersionedResources
