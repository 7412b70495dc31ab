/*
 * Checks that a player profile survives storage, lookup and merging with nothing lost or mixed up.
 * One profile filled with unusual values is sent through the text and binary encodings and through
 * the merger, and the result is compared with the original as a whole. The byte layout and the
 * Base64 rules are pinned with literal values, because a round trip alone would not notice a
 * change made to the writer and the reader together. Lookups and challenge updates are tried with
 * indexes, cases and blanks that do not fit.
 */
#include "base/Base64.h"
#include "base/StreamStorage.h"
#include "progression/profile/PlayerProfileEncoder.h"
#include "progression/profile/PlayerProfileExtensions.h"
#include "progression/profile/PlayerProfileMerger.h"

#include <gmock/gmock.h>

namespace vellora {
namespace {

using namespace PlayerProfileEncoder;
using testing::ElementsAre;

/// No stored field has the value of a new profile, and no two have the same.
PlayerProfile VeteranProfile() {
    // A field that is dropped in storage comes back with its default and so makes the whole
    // profile unequal. Two of the numbers also test the width: 4'000'000'000 does not fit a signed
    // 32-bit integer, and 1ull << 63 needs the top bit of an unsigned 64-bit one.
    return {.ProfileVersion = 2,
            .TutorialFirstRaceDone = true,
            .TutorialRewindDone = true,
            .EquippedFemale = true,
            .Loadout = PlayerLoadout{"a", "b", "c", "d", "e", "f", "g", "h", "i"},
            .TrackDataList = {{"Firwood", {1, {{70, 15, 15, "Tight"}, {0, 0, 100}}}, {{61'200}, 1}, "ghost"}},
            .Seasons = {{"S", 40, 7, 0, -1}},
            .SkillPointsCompetitive = 3,
            .SkillPointsCasual = 4'000'000'000,
            .FirstWinOfTheDayUtc = 5,
            .PermanentChallengeProgress = {{"p", 6, 1ull << 63, true}},
            .TimeLimitedChallengeProgress = {{"w", 7, 8, false}},
            .TimeLimitedChallengesPickedAtUtc = 9,
            .DailyChallengesResetAtUtc = 10,
            .SelectedInputType = "Buttons",
            .GyroSensitivity = 11,
            .TouchSensitivity = 12,
            .TouchSize = 13,
            .TouchDeadZone = 14,
            .TouchCrouchZone = 15,
            .TotalWeeklyLeaderboardWins = 16,
            .TotalCompetitiveRaces = 17,
            .TotalCompetitiveWins = 18,
            .TotalLikes = 19,
            .TeamID = "team"};
}

// Merges twice, with the sides swapped and the option swapped with them, and expects equal
// results, including the order of lists. The outcome may therefore depend only on which profile is
// preferred, never on which argument it was.
PlayerProfile MergePreferring(const PlayerProfile& preferred, const PlayerProfile& other) {
    using enum PlayerProfileMerger::MergeOption;
    const auto merged = PlayerProfileMerger::Merge(other, preferred, PreferRight);
    EXPECT_EQ(merged, PlayerProfileMerger::Merge(preferred, other, PreferLeft));
    return merged.value();
}

TEST(ProfileText, EveryStoredFieldComesBack) {
    for (const PlayerProfile& profile : {PlayerProfile(), VeteranProfile()}) {
        EXPECT_EQ(FromJsonToPlayerData<PlayerProfile>(FromPlayerDataToJson(profile)), profile);
    }
    const PlayerChallengers challengers{3, {"a", "b"}};
    EXPECT_EQ(Decode<PlayerChallengers>(Encode(challengers)), challengers);
    const PlayerMetaData metaData{"", "url", 1, 2, true, "id", "CH"};
    EXPECT_EQ(Decode<PlayerMetaData>(Encode(metaData)), metaData);
    // Empty bytes are a valid encoding and give a new profile, whereas an empty JSON text is an
    // error in DamageIsAFormatError.
    EXPECT_EQ(Decode<PlayerProfile>({}), PlayerProfile());
}

TEST(ProfileText, HasTheAgreedBytes) {
    PlayerProfile profile;
    profile.Seasons = {{.ID = "S1", .Trophies = 5}};
    const Bytes container = Encode(profile);
    EXPECT_EQ(FromPlayerDataToJson(profile), R"({"data":")" + ToBase64(container) + R"("})");
    // Only the start of the container is compared here; its content is compared after unpacking.
    EXPECT_TRUE(AsText(container).starts_with("vlrg\7lz4fast"));
    using namespace std::string_view_literals;
    // The sv suffix keeps the length of the literal. As a plain C string it would end at the first
    // \0, and the comparison would cover only a part.
    EXPECT_EQ(AsText(StreamStorage::ReadFromStream(container)),
              "\x08\x01\x2A\x0CTiltControls\x35\0\0\x80\x3F\x3D\0\0\x80\x3F\x45\0\0\x80\x3F\x4D\x9A\x99\x99\x3E"
              "\x55\xCD\xCC\xCC\x3E\xF2\x01\0\x9A\x02\x11"
              "\x0A\x02S1\x10\x05\x18\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x01"sv);
}

TEST(ProfileText, DamageIsAFormatError) {
    Bytes cut = Encode(VeteranProfile());
    cut.resize(cut.size() / 2);
    // The inputs fail at different depths: no JSON at all, JSON that is no object, a text that is
    // not Base64, valid Base64 whose bytes are no container, and a real container that ends
    // halfway.
    for (const std::string& text : std::vector<std::string>{
             "", "[]", R"({"data":"not Base64!!"})", R"({"data":"//8="})", R"({"data":")" + ToBase64(cut) + R"("})"}) {
        EXPECT_THROW(FromJsonToPlayerData<PlayerProfile>(text), FormatError) << text;
    }
}

TEST(Base64, FollowsTheStandard) {
    // The plain texts leave one, two and no bytes over after the last group of three, which gives
    // two, one and no padding signs. The last pair needs both + and /. The first pair is spelled
    // out because the element type is deduced from it.
    for (const auto& [plain, text] :
         {std::pair("", ""), {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF\xBF", "+/+/"}}) {
        EXPECT_EQ(ToBase64(AsBytes(plain)), text);
        EXPECT_EQ(AsText(FromBase64(text).value()), plain);
    }
    // In turn: padding is missing, there is too much of it, data follows it, and a space stands
    // between the letters.
    for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Zm 8"}) {
        EXPECT_FALSE(FromBase64(text)) << text;
    }
}

TEST(PlayerProfile, ASlotIndexOutsideTheListGivesTheAllRoundSki) {
    PlayerProfile profile;
    EXPECT_EQ(profile.GetCurrentSkiSettingsForTrack("A"), SkiSettings(33, 33, 34, "Profile"));
    for (const int index : {-1, 5}) {
        profile.GetProfileDataForTrack("A").TrackSkiSettings.CurrentSettingIndex = index;
        EXPECT_EQ(profile.GetCurrentSkiSettingsForTrack("A"), SkiSettings(33, 33, 34));
    }
    // Asking for an unknown track adds an entry and asking again finds it, so five calls for "A"
    // leave a single one.
    EXPECT_EQ(profile.TrackDataList.size(), 1u);
}

TEST(PlayerProfile, ChallengesAreFoundInAnyCaseAndRemovedBySwapping) {
    PlayerProfile profile;
    const engine::DateTime now = engine::FromCivil({1970, 1, 1});
    UpdateChallengeProgress(profile, {"abc", true, 1}, now);
    // The entry is found in spite of the capitals, so it is updated where it is, keeps its first
    // spelling and no permanent entry appears. The blank ID of the next call is ignored.
    UpdateChallengeProgress(profile, {"ABC", false, 2, true}, now);
    UpdateChallengeProgress(profile, {" "}, now);
    // The stamp counts steps of 100 ns from the year 1601, which puts the start of 1970 at
    // 116'444'736'000'000'000.
    EXPECT_THAT(profile.TimeLimitedChallengeProgress,
                ElementsAre(PlayerChallenge{"abc", 116'444'736'000'000'000, 2, true}));
    EXPECT_TRUE(profile.PermanentChallengeProgress.empty());

    // Each hit gives its place to the last entry, so the order is not kept: a and A both go, and c
    // ends up in front of b.
    std::vector<PlayerChallenge> list{{"a"}, {"b"}, {"A"}, {"c"}};
    ClearChallengeProgress(list, "a");
    EXPECT_THAT(list, ElementsAre(PlayerChallenge{"c"}, PlayerChallenge{"b"}));
}

TEST(ProfileMerge, ANewProfileTakesNothingAwayButTheInputPreferences) {
    PlayerProfile expected = VeteranProfile();
    // The veteran's 11 to 15 give way to the new profile's values even when the veteran is
    // preferred.
    expected.GyroSensitivity = expected.TouchSensitivity = expected.TouchSize = 1;
    expected.TouchDeadZone = 0.3f;
    expected.TouchCrouchZone = 0.4f;
    EXPECT_EQ(MergePreferring(VeteranProfile(), {}), expected);
    EXPECT_EQ(MergePreferring({}, VeteranProfile()), expected);
}

TEST(ProfileMerge, EachTrackKeepsTheRecordWithTheBetterResult) {
    const auto track = [](const char* name, RaceResult best, const char* ghost) {
        return TrackProfileData{.Trackname = name, .PersonalBest = best, .GhostId = ghost};
    };
    const PlayerProfile other{.TrackDataList = {track("Clean", {{61'200}}, "other"), track("Unset", {}, "other"),
                                                track("Tie", {{5}}, "other"), track("Set", {{9}, 9}, "other")}};
    // The order differs from the other list, so entries must be matched by name and not by
    // position.
    const PlayerProfile preferred{.TrackDataList = {track("New", {}, "preferred"), track("Set", {}, "preferred"),
                                                    track("Tie", {{5}}, "preferred"),
                                                    track("Unset", {{9}, 9}, "preferred"),
                                                    track("Clean", {{55'000}, 1}, "preferred")}};
    // "Clean" keeps {61'200} with a second number of 0 over the lower 55'000 with a 1. "Unset"
    // takes the only result there is, and "Tie" stays with the other profile despite the
    // preference. The other profile's order is kept, and "New" is appended although it has no
    // result.
    EXPECT_THAT(MergePreferring(preferred, other).TrackDataList,
                ElementsAre(other.TrackDataList[0], preferred.TrackDataList[3], other.TrackDataList[2],
                            other.TrackDataList[3], preferred.TrackDataList[0]));
}

TEST(ProfileMerge, ListsAndChoicesAreCombinedEntryByEntry) {
    const PlayerProfile other{.Loadout = PlayerLoadout{"old helmet", "old goggles"},
                              .Seasons = {{"S", 40, 7, 2, 1}},
                              .PermanentChallengeProgress = {{"abc", 9, 1, true}},
                              .TeamID = "old",
                              .Challengers = {1, {"a"}}};
    const PlayerProfile preferred{.Loadout = PlayerLoadout{"helmet", " "},
                                  .Seasons = {{"S", 35, -1, 3, -1}},
                                  .PermanentChallengeProgress = {{"ABC"}, {"abc", 2, 5, false}},
                                  .TeamID = "new",
                                  .Challengers = {2, {"c"}}};
    const PlayerProfile merged = MergePreferring(preferred, other);
    EXPECT_EQ(merged.Loadout, (PlayerLoadout{"helmet", "old goggles"}));
    // Three numbers take the higher value, 40, 3 and 1, but the second takes the preferred -1
    // although 7 is higher.
    EXPECT_THAT(merged.Seasons, ElementsAre(PlayerSeasonPass{"S", 40, -1, 3, 1}));
    // Here, unlike in UpdateChallengeProgress, case matters: "ABC" stays an entry of its own,
    // while the two "abc" join into the higher of each number and a completion that is not lost.
    EXPECT_THAT(merged.PermanentChallengeProgress,
                ElementsAre(PlayerChallenge{"abc", 9, 5, true}, PlayerChallenge{"ABC"}));
    EXPECT_EQ(merged.TeamID, "new");
    EXPECT_EQ(merged.Challengers, (PlayerChallengers{2, {"a"}}));
}

} // namespace
} // namespace vellora
