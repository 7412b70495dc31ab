/*
 * Finds a track's record by exact name in a linear search, adding a default one if needed.
 */
#include "progression/profile/PlayerProfile.h"

namespace vellora {

TrackProfileData& PlayerProfile::GetProfileDataForTrack(std::string_view trackName) {
    for (TrackProfileData& track : TrackDataList) {
        if (track.Trackname == trackName) {
            return track;
        }
    }
    return TrackDataList.emplace_back(TrackProfileData::NewDefault(std::string(trackName)));
}

// Even this query can add a record. The settings come back by value.
SkiSettings PlayerProfile::GetCurrentSkiSettingsForTrack(std::string_view trackName) {
    return GetProfileDataForTrack(trackName).TrackSkiSettings.GetCurrent();
}

} // namespace vellora
