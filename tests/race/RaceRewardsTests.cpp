/*
 * Runs CollectRaceRewards over a table of races and compares the sources of the rewards and their
 * order; the amounts are not checked.
 */
#include "framework/tracks/Track.h"
#include "ghost/GhostDataPair.h"
#include "progression/profile/PlayerProfile.h"
#include "progression/rewards/RaceRewardHandler.h"
#include "race/flow/RaceRewards.h"
#include "support/TestFolders.h"

#include <gtest/gtest.h>

namespace vellora {
namespace {

TEST(RaceRewards, OnlyNewMedalsPayAndATieBeatsTheGhost) {
    struct Case {
        RaceResult Best;
        RaceResult Result;
        /// Of a ghost that took 60 ms; null for none.
        const char* GhostId;
        const char* Sources;
    };
    // Medal times are 80, 70 and 60, and an equal time counts: 70 without an earlier best pays
    // bronze and silver, while a best of 80 already holds bronze. A result with 1 in its second
    // field earns no medal, so after {50, 1} a time of 80 still pays bronze. Finish is paid only
    // in the rows without a ghost.
    const Case cases[] = {{{}, {{70}}, nullptr, "Bronze, Silver, Finish, "},
                          {{{80}}, {{50}}, nullptr, "Silver, Gold, Finish, "},
                          {{{50}, 1}, {{80}}, nullptr, "Bronze, Finish, "},
                          {{}, {{50}, 1}, "new", "Challenger Raced, Loss, "},
                          {{{50}}, {{60}}, "new", "Challenger First, Win, "},
                          {{{50}}, {{59}}, "beaten", "Challenger Again, Win, "},
                          {{{50}}, {{61}}, "", "Loss, "}};
    const auto table = RaceRewardHandler::Read(test::InstalledDataFolder() / "content");
    const Track track{.TrackName = "A", .BronzeTime = {80}, .SilverTime = {70}, .GoldTime = {60}};
    for (const Case& race : cases) {
        PlayerProfile profile{.Challengers = {.BeatenGhostChallengers = {"beaten"}}};
        // The profile has to hold the earlier best, not the new result, when rewards are
        // collected: medals that it covers are not paid again.
        profile.GetProfileDataForTrack("A").PersonalBest = race.Best;
        GhostDataPair ghost{.GhostId = race.GhostId ? race.GhostId : ""};
        ghost.RaceData.Round.Result = {{60}};
        std::string sources;
        for (const auto& reward :
             CollectRaceRewards(table, {track, race.Result, race.GhostId ? &ghost : nullptr}, profile)) {
            sources += reward.Source.Key().substr(std::string_view("Reward: ").size()) + ", ";
        }
        EXPECT_EQ(sources, race.Sources);
    }
}

} // namespace
} // namespace vellora
