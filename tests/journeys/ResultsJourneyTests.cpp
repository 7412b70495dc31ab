/*
 * Follows a race past its finish line, through the finish screen, the leaderboard, the podium and
 * the tutorial's ending, and looks at the leaderboard of the track selection too. Expected texts
 * are mostly worked out from the race data with the game's own formatters and compared with what
 * the widgets show. Runs are skied in full where real times matter, and warped to the finish or
 * saved directly as ghosts where the test needs chosen results.
 */
#include "framework/util/Formats.h"
#include "journeys/Journey.h"
#include "presentation/skier/Skier.h"
#include "progression/customization/assembly/SkierAssembler.h"
#include "progression/profile/PlayerProfileManager.h"
#include "race/ghosts/GhostData.h"
#include "support/ErrorCapture.h"
#include "ui/results/leaderboard/Leaderboard.h"
#include "ui/results/leaderboard/LeaderboardSkiers.h"

#include <gmock/gmock.h>

namespace vellora::test {
namespace {

using namespace Phases;

class ResultsJourney : public testing::Test {
protected:
    // The body of the destructor runs before any member is destroyed, so the captured errors can
    // still be read here.
    ~ResultsJourney() override { EXPECT_THAT(errors.Lines(), testing::IsEmpty()); }

    std::string OwnId() { return game.Root().PlayerProfileManager->Profile().MetaData.Id; }
    const RaceGameDataSingleRound& OwnRound() const { return game.Host().PlayerRaceData().Round; }

    // Saves a ghost as if the run had been skied, so the leaderboards pick it up. The track and
    // the weather are fixed, and a test has to look at that same pair to see the run. Giving OwnId
    // makes it one of the player's own.
    void AddRun(std::string playerId, std::string nick, RaceResult result) {
        GhostDataPair ghost{.Track = "Larchmeadow", .Weather = Weather::SUN};
        ghost.RaceData.PlayerInfo = {.Id = std::move(playerId), .Nick = std::move(nick)};
        ghost.RaceData.Round.Result = result;
        game.Root().GhostManager->SaveGhostData(std::move(ghost));
    }

    TemporaryFolder home;
    ErrorCapture errors;
    Journey game{home.Path()};
};

TEST_F(ResultsJourney, ADuelAndThenASlowerRunAlone) {
    game.EnterTrack("Larchmeadow", Opponent::Offered);
    game.RaceToFinish();
    game.Capture("finish-duel", 4);
    // Both rounds are copied, because the second race below replaces the data they come from.
    const RaceGameDataSingleRound first = OwnRound();
    const RaceGameDataSingleRound rival = game.Host().RacingGhost()->RaceData.Round;
    // The rest expects a victory, so the test stops here if the rival was not slower.
    ASSERT_LT(first.GetResultSortKey(), rival.GetResultSortKey()) << "the first challenger is the slowest";
    for (const char* shown : {"Victory", "PlayerResult/Won", "GhostResult/Lost", "PersonalBest/New"}) {
        EXPECT_TRUE(game.IsShown(shown)) << shown;
    }
    EXPECT_EQ(game.TextOf("GhostResult/Time"), Util::RaceTimeString(rival.Result.Time, true));
    // The player's time less the rival's, so a negative gap means that the player was ahead: 35.2
    // against 36.0 seconds gives -0.8.
    const Racetime gap = first.CheckPointTimes[1] - rival.CheckPointTimes[1];
    EXPECT_EQ(game.TextOf("Checkpoint2/Difference"), Util::CheckpointDiffTimeString(gap, true));
    EXPECT_EQ(game.IsShown("Checkpoint2/Ahead"), gap.IsNegative());

    game.Tap("Finish/Again");
    game.WaitForPhase(Race::PreRace);
    // Goes back through the opponents until none is chosen. The wait comes before each look, so
    // that the last tap has taken effect by then.
    while (game.Wait(0.5), game.Host().GhostData) {
        game.Tap("Opponent/Previous");
    }
    game.StartRace();
    game.SkiFor(200);
    // The respawn costs time, so this run stays behind the first and the personal best is not
    // replaced.
    game.Host().Respawn();
    game.SkiToFinish();
    game.Capture("finish-solo", 4);
    EXPECT_TRUE(game.IsShown("Outcome/Finished"));
    for (const char* hidden : {"Victory", "GhostResult", "Duel", "PersonalBest/New"}) {
        EXPECT_FALSE(game.IsShown(hidden)) << hidden;
    }
    EXPECT_EQ(game.TextOf("PersonalBest/Time"), Util::RaceTimeString(first.Result.Time, true));
    EXPECT_EQ(game.TextOf("Solo/Checkpoint1/Player"), Util::RaceTimeString(OwnRound().CheckPointTimes[0], true));

    game.PressKey(engine::Key::Enter);
    game.WaitForPhase(Race::Leaderboard);
    game.Capture("leaderboard", 2);
    std::vector<std::pair<bool, Racetime>> ownRuns;
    for (const auto& run :
         vellora::Leaderboard::GetLeaderboardEntries("Larchmeadow", Weather::SUN, &game.Host().PlayerRaceData())) {
        if (run.playerId == OwnId()) {
            ownRuns.emplace_back(run.IsCurrentRace, run.Racetime);
        }
    }
    // The faster earlier run comes first, and only the run just finished is marked as the current
    // one.
    EXPECT_THAT(ownRuns,
                testing::ElementsAre(std::pair(false, first.Result.Time), std::pair(true, OwnRound().Result.Time)));
    EXPECT_TRUE(game.IsShown("Run8") && !game.IsShown("Run9")) << "six challengers and two runs";

    game.PressKey(engine::Key::Escape);
    game.Tap("Finish/Continue");
    game.Tap("Leaderboard/Continue");
    game.WaitForPhase(Race::EndOfRaceRewards);
}

TEST_F(ResultsJourney, EachRacerWearsHisOwnNumberOnTheSlopeOnThePodiumAndInTheMenu) {
    const auto bibOf = [](const engine::SceneObject* figure) {
        // A missing figure, or one without an assembler, gives -1, so it fails the comparison with
        // a real number and does not crash the test.
        const auto* assembler = figure ? figure->GetInChildren<SkierAssembler>() : nullptr;
        return assembler ? assembler->Bib : -1;
    };
    game.WaitForStartup();
    const int own = BibNumber(OwnId());
    ASSERT_GT(own, 0);
    EXPECT_EQ(bibOf(game.GetWorld().Permanent().Find("MenuSkier")), own);

    game.EnterTrack("Larchmeadow", Opponent::Offered);
    game.StartRace();
    EXPECT_EQ(bibOf(game.Host().PlayerSkierObject()), own);
    const engine::SceneObject* ghost = nullptr;
    for (const Skier* skier : game.GetWorld().FindComponents<Skier>()) {
        // Keeps the ghost found before when the next skier is not one. With no ghost at all the
        // pointer stays null, and bibOf then answers -1.
        ghost = skier->IsGhost() ? &skier->Object() : ghost;
    }
    const int rival = BibNumber(game.Host().GhostData->RaceData.PlayerInfo.Id);
    EXPECT_EQ(bibOf(ghost), rival);
    EXPECT_GT(rival, 0);

    game.SkiToFinish();
    game.Tap("Finish/Continue");
    game.WaitForPhase(Race::Leaderboard);
    game.Wait(0.5);
    const auto leaders = Leaderboard::GetLeaderboardEntries("Larchmeadow", Weather::SUN, nullptr);
    const auto podium = game.GetWorld().FindComponents<SkierLeaderboard>();
    ASSERT_EQ(podium.size(), 3u);
    // The player's account, and so his number, is new with every run: it may meet a challenger's.
    std::vector<std::string> ids;
    for (std::size_t place = 0; place < podium.size(); ++place) {
        ids.push_back(leaders.at(place).playerId);
    }
    // Two racers may have the same number by their accounts, so the podium is compared with the
    // numbers after such clashes are resolved.
    const std::vector<int> worn = DistinctBibs(ids, OwnId());
    std::set<int> shown;
    for (std::size_t place = 0; place < podium.size(); ++place) {
        const int bib = bibOf(&podium[place]->Object());
        EXPECT_EQ(bib, worn[place]) << place;
        // Only the player is sure of his own number. For anyone else the second half holds and the
        // number may have been changed.
        EXPECT_TRUE(bib == BibNumber(ids[place]) || ids[place] != OwnId()) << "the player keeps his number";
        shown.insert(bib);
    }
    // A set keeps equal numbers once, so a size of three means that no two racers share one.
    EXPECT_EQ(shown.size(), 3u) << "three racers, three numbers";
    EXPECT_FALSE(shown.contains(0));
}

TEST_F(ResultsJourney, ADefeatListsTheCheckpointsThatBothPassedAndTheNextMedal) {
    game.EnterTrack("Larchmeadow", Opponent::Offered);
    // The ghost is copied before it is changed, which leaves the one the game offered as it was.
    auto rival = std::make_shared<GhostDataPair>(*game.Host().GhostData);
    // A rival with 900 milliseconds and no missed gate cannot be beaten even by warping. He has
    // just two checkpoint times, so a third row must not appear.
    rival->RaceData.Round.Result = {{900}, 0};
    rival->RaceData.Round.CheckPointTimes = {{400}, {900}};
    game.Host().GhostData = rival;
    game.StartRace();
    game.Host().WarpToFinishLine();
    game.WaitForPhase(Race::RaceFinished);
    const Track& track = game.Host().GetTrack();
    PlayerProfile& profile = game.Root().PlayerProfileManager->Profile();
    // With exactly the bronze time as personal best, silver is the next medal to win. It is set
    // after the finish, so that the race's own result does not decide it.
    profile.GetProfileDataForTrack(track.TrackName).PersonalBest.Time = track.BronzeTime;
    game.Capture("finish-defeat", 4);

    for (const char* shown : {"Defeat", "PlayerResult/Lost", "GhostResult/Won", "Checkpoint2/Behind"}) {
        EXPECT_TRUE(game.IsShown(shown)) << shown;
    }
    EXPECT_FALSE(game.IsShown("Checkpoint3") || game.IsShown("Cup") || game.IsShown("AllWon"));
    EXPECT_EQ(game.TextOf("Medals/Next"), Util::RaceTimeString(track.SilverTime, true));
}

TEST_F(ResultsJourney, TheTutorialEndsInTheMainMenuWithNothingToShare) {
    game.EnterTrack("Nursery");
    // The lessons are taken out, active or not, before the race starts, so they cannot hold up the
    // way to the finish.
    game.GetWorld().Find("Lessons", engine::Search::IncludeInactive)->DestroyChildrenNow();
    game.StartRace();
    game.Host().WarpToFinishLine();
    game.WaitForPhase(Race::TutorialFinished, 30);
    game.Capture("finish-tutorial", 4);
    EXPECT_FALSE(game.IsShown("Share") || game.IsShown("Medals"));
    // With the medals hidden, the splits' card still ends below its last row.
    EXPECT_NEAR(game.Find("Solo/Rows").Size().y, game.Find("Solo/Rows/Content").Size().y, 1.0f);
    game.Tap("Finish/Continue");
    game.Capture("tutorial-complete", 0.8);
    game.Tap("TutorialComplete/Menu");
    game.WaitForPhase(MainMenu::Main);
}

TEST_F(ResultsJourney, TheTrackSelectionRanksCleanRunsFirstAndSharesPlaces) {
    game.SelectTrack("Larchmeadow");
    // Missed gates weigh more than time. This run of 5 seconds must not displace the clean one of
    // 12 as the player's best.
    AddRun(OwnId(), "Fast but wide", {{5'000}, 1});
    AddRun(OwnId(), "Clean", {{12'000}, 0});
    AddRun(OwnId(), "Later", {{13'000}, 0});
    AddRun("a", "Ada", {{11'000}, 0});
    AddRun("b", "Bo", {{12'000}, 0});
    AddRun("c", "Cy", {{4'000}, 2});
    game.Tap("TrackSelection/Leaderboard");
    game.Capture("track-leaderboard", 1);

    // Ada leads with 11 seconds. The two clean runs of 12 share place 2, so the next row has place
    // 4. Cy's 4 seconds are the fastest of all, but two missed gates put him in row 10. The names
    // on the podium are simply counted, so Bo is third there.
    const std::pair<const char*, const char*> texts[] = {
        {"Run1/Name", "Ada"},       {"Run2/Name", "Clean"}, {"Run2/Time", "00:12:000"},    {"Run3/Place", "2"},
        {"Run4/Place", "4"},        {"Run10/Name", "Cy"},   {"Missed2", "2 missed gates"}, {"FirstName", "1. Ada"},
        {"SecondName", "2. Clean"}, {"ThirdName", "3. Bo"}};
    for (const auto& [widget, text] : texts) {
        EXPECT_EQ(game.TextOf(widget), text);
    }
    EXPECT_TRUE(game.IsShown("Run2/Best"));
    EXPECT_FALSE(game.IsShown("Missed0") || game.IsShown("Missed1") || game.IsShown("Run10/MissedGates"));

    game.Tap("TrackSelection/Next");
    game.Capture("track-leaderboard-challengers", 1);
    // The next page ranks other runs, and the podium has to change along with the rows.
    EXPECT_EQ(game.TextOf("FirstName"), "1. " + game.TextOf("Run1/Name"));
    EXPECT_NE(game.TextOf("Run1/Name"), "Ada");
    game.ReachMainMenu();
    // The names belong to the track selection and must not stay behind in the main menu.
    EXPECT_FALSE(game.IsShown("FirstName"));
}

} // namespace
} // namespace vellora::test
