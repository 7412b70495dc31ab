/*
 * Finds the version of a physics file by matching the kind against the known file names, then
 * taking the hash that the named track holds for that file.
 */
#include "framework/tracks/resources/TrackResourceResolver.h"

#include "track/TrackFiles.h"

namespace vellora::VersionedResources {
namespace {

constexpr std::pair<std::string_view, std::string Track::*> Hashes[] = {
    {PhysicTrack::FileName, &Track::PhysicTrackHash},
    {PhysicTrackCurve::FileName, &Track::PhysicCurveHash},
    {PhysicFlags::FileName, &Track::PhysicFlagsHash},
    {SimFeatureMap::FileName, &Track::PhysicFeatureMapsHash}};

} // namespace

std::optional<Resource> TrackResourceResolver::TryGet(const std::string& kind,
                                                      std::optional<std::string> version) const {
    // A version given by the caller is passed on as it is, without checking that the kind is
    // known.
    if (version) {
        return Resource{kind, std::move(*version)};
    }
    for (const auto& [fileName, hash] : Hashes) {
        const std::optional<std::string> trackName = MatchTrackResource(kind, fileName);
        for (const Track& track : tracks) {
            // When the kind does not fit this file name, trackName is empty and equals no track's
            // name.
            if (track.TrackName == trackName) {
                return Resource{kind, track.*hash};
            }
        }
    }
    return std::nullopt;
}

} // namespace vellora::VersionedResources
