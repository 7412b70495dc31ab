/*
 * Feeds arbitrary bytes to the reader of player profiles at three depths: as JSON text, as an
 * encoded file, and as the contents of a container made around them. Bytes that are refused give
 * nothing through TryReading; a profile that comes out goes to UseProfile, which writes, merges
 * and walks it. PlayedProfile serves both as a seed and as the fixed left side of the merge.
 */
#include "Fuzzer.h"
#include "base/StreamStorage.h"
#include "progression/profile/PlayerProfileEncoder.h"
#include "progression/profile/PlayerProfileMerger.h"

namespace vellora::fuzz {
namespace {

using namespace PlayerProfileEncoder;

PlayerProfile PlayedProfile() {
    return {.Loadout = PlayerLoadout{"helmet", "goggles"},
            .TrackDataList = {{.Trackname = "Firwood", .PersonalBest = {{61'200}, 1}, .GhostId = "ghost"}},
            .Seasons = {{"season", 40, -1, 2}},
            .FirstWinOfTheDayUtc = 133'000'000'000'000'000,
            .PermanentChallengeProgress = {{"challenge", 1, 2, true}}};
}

void UseProfile(const PlayerProfile& profile) {
    const std::string text = FromPlayerDataToJson(profile);
    Require(FromJsonToPlayerData<PlayerProfile>(text).Loadout == profile.Loadout, "the text reads back");
    PlayerProfile merged =
        *PlayerProfileMerger::Merge(PlayedProfile(), profile, PlayerProfileMerger::MergeOption::PreferRight);
    // The left side brings a season with 40 trophies, so the merged list has a front, and whatever
    // the input claims, the result must not fall below 40.
    Require(merged.Seasons.front().Trophies >= 40, "a merge loses no trophies");
    Require(merged.FirstWinOfTheDay() <= engine::MaxDateTime, "a stamp is a date");
    for (const TrackProfileData& track : profile.TrackDataList) {
        track.TrackSkiSettings.GetCurrent();
    }
}

// Only FormatError counts as a refusal. Any other exception leaves Run and so shows up as a
// failure.
template <typename Read>
auto TryReading(Read read) -> std::optional<decltype(read())> {
    try {
        return read();
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

} // namespace

/// Each layer is also entered directly, because few changes to Base64 or LZ4 leave a message behind them.
std::vector<Bytes> Seeds() {
    const std::string text = FromPlayerDataToJson(PlayedProfile());
    return {Bytes(text.begin(), text.end()), Encode(PlayedProfile()),
            StreamStorage::ReadFromStream(Encode(PlayedProfile()))};
}

void Run(ByteView input) {
    // Wrapping the raw input gives it a well-formed container, so a mutated payload reaches the
    // decoder behind that layer.
    Bytes container;
    StreamStorage::WriteToStream(container, input);
    for (const auto& profile : {TryReading([&] { return FromJsonToPlayerData<PlayerProfile>(AsText(input)); }),
                                TryReading([&] { return Decode<PlayerProfile>(input); }),
                                TryReading([&] { return Decode<PlayerProfile>(container); })}) {
        if (profile) {
            UseProfile(*profile);
        }
    }
    TryReading([&] { return Decode<PlayerChallengers>(container); });
    TryReading([&] { return Decode<PlayerMetaData>(container); });
}

} // namespace vellora::fuzz
