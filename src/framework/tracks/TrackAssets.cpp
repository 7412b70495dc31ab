/*
 * Ties the addresses in the track list to files in the content folder. A course is registered
 * under the entry's TrackReference, but its file is found by TrackName, so the two may differ. A
 * challenger's address serves both as its key and as its file name.
 */
#include "framework/tracks/TrackAssets.h"

#include "engine/assets/Assets.h"
#include "framework/tracks/CountryFlags.h"
#include "framework/tracks/course/Course.h"
#include "framework/tracks/resources/Storage.h"

#include <fmt/core.h>

namespace vellora {

void RegisterTrackAssets(engine::Assets& assets, const TrackList& tracks, const std::filesystem::path& content) {
    assets.RegisterValue(TrackList::Address, tracks);
    RegisterCountryFlags(assets, content);
    for (const TrackIdentifier& entry : tracks.TrackIdentifiers()) {
        const std::filesystem::path file = content / CourseLocation(entry.TrackName);
        // The closure keeps its own copy of the path, since the loop's variable is gone when a
        // later load calls it.
        assets.RegisterFile<Course>(entry.TrackReference, file, [file](const std::string& text) {
            return std::make_shared<const Course>(ReadCourseDescription(text, file.string()));
        });
        for (const std::string& address : entry.Challengers) {
            assets.RegisterText(address, content / ChallengerLocation(address));
        }
    }
}

std::filesystem::path CourseLocation(std::string_view trackName) {
    // For a track named "Alpina" this is tracks/Alpina.toml.
    return fmt::format("{}/{}.toml", CourseFolder, trackName);
}

std::filesystem::path ChallengerLocation(std::string_view address) {
    return fmt::format("{}/{}.ghost", VersionedResources::Storage::FileStorageRootPath, address);
}

} // namespace vellora
