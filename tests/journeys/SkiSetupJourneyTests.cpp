/*
 * Works the ski setup screen by its buttons and compares what it shows with what the profile
 * stores. The numbers on screen are a draft: saving writes them to the track's settings, and
 * equipping, switching or leaving treats unsaved changes in its own way. Points are shared between
 * speed, carve and grip, 100 in all, so one value can rise only by what the others have given up.
 * The tests cover the way from a saved setup to the next ghost and the next start, the questions
 * about unsaved changes, and a damaged record.
 */
#include "journeys/Journey.h"
#include "progression/profile/PlayerProfileManager.h"
#include "race/ghosts/GhostData.h"
#include "support/ErrorCapture.h"

#include <gmock/gmock.h>

namespace vellora::test {
namespace {

using namespace Phases;

class SkiSetupJourney : public testing::Test {
protected:
    // A reference into the live profile: reading it shows what is stored, apart from the draft on
    // screen, and assigning to it changes the running game.
    static TrackSkiSettings& Stored(Journey& game) {
        return game.Root().PlayerProfileManager->Profile().GetProfileDataForTrack("Larchmeadow").TrackSkiSettings;
    }

    // Works from the screen before the race, where the button is.
    static void Open(Journey& game) {
        game.Tap("PreRace/SkiSetup");
        game.WaitForPhase(Race::SkiSettings);
    }

    /// Speed, carve, grip and the points left.
    static std::string Shown(const Journey& game) {
        return game.TextOf("Speed/Value") + " " + game.TextOf("Carve/Value") + " " + game.TextOf("Grip/Value") + " " +
               game.TextOf("Points/Left");
    }

    TemporaryFolder home;
    ErrorCapture errors;
};

TEST_F(SkiSetupJourney, ASavedSetupKeepsToItsPointsAndReachesTheNextGhost) {
    // Carve, grip and speed, in this order. The taps below end at carve 35, grip 33 and speed 31,
    // which is 99 points with one left over.
    const SkiSettings tuned(35, 33, 31, "Slalom");
    {
        Journey game(home.Path());
        game.EnterTrack("Larchmeadow", Opponent::Offered);
        game.Tap("Opponent/Next");
        const auto opponent = game.Host().GhostData;
        game.Capture("pre-race-with-setup");
        Open(game);
        game.Tap("Profile2");
        // All 100 points are spent, so the tap changes nothing and there is nothing to save.
        game.Tap("Carve/Plus");
        EXPECT_EQ(Shown(game), "34 33 33 0");
        EXPECT_FALSE(game.Find("SkiSetup/Save").IsInteractable());

        // Speed goes from 34 to 31 and frees 3 points.
        for (const char* button : {"Speed/Minus", "Speed/Minus", "Speed/Minus"}) {
            game.Tap(button);
        }
        // A held button repeats. Five seconds are more than enough to spend the 3 free points, and
        // carve has to stop at 36 when they run out.
        game.Press("Carve/Plus");
        game.Wait(5);
        game.Release();
        EXPECT_EQ(Shown(game), "31 36 33 0");
        game.Tap("Carve/Minus");
        game.TypeInto("ProfileName", "Slalom");
        game.Tap("Profile2/Equip");
        EXPECT_EQ(Stored(game).GetCurrent().Name, "Profile") << "equipping saves no changes";
        // Speed and name differ from what is stored. Grip was never touched and carries no mark.
        EXPECT_TRUE(game.IsShown("Speed/Modified") && game.IsShown("Naming/Modified"));
        EXPECT_FALSE(game.IsShown("Grip/Modified"));

        game.Tap("SkiSetup/Save");
        EXPECT_FALSE(game.IsShown("Modified"));
        game.PressKey(engine::Key::Escape);
        game.WaitForPhase(Race::PreRace);
        game.Wait(1);
        // A visit to the setup must not exchange the opponent chosen before it.
        EXPECT_EQ(game.Host().GhostData, opponent);
        game.RaceToFinish();
        EXPECT_EQ(game.Root().GhostManager->GetLatestGhost()->RaceData.SkiSettings, tuned);
    }
    // The first game is closed, so the setup can come only from the files in the same folder.
    Journey later(home.Path());
    later.WaitForStartup();
    EXPECT_EQ(Stored(later).GetCurrent(), tuned);
    EXPECT_THAT(errors.Lines(), testing::IsEmpty());
}

TEST_F(SkiSetupJourney, UnsavedChangesAreAskedAbout) {
    Journey game(home.Path());
    game.EnterTrack("Larchmeadow");
    Open(game);
    game.Tap("Profile2");
    game.TypeInto("ProfileName", "Ice");
    game.Tap("Speed/Minus");
    game.Capture("ski-setup");
    game.Tap("Profile3");
    game.WaitForPhase(Popup::SkiSettingsDirtySwitch);
    game.Capture("ski-setup-switch");
    // A click here closes the question without an answer: the third profile is not opened, and the
    // draft keeps its lowered speed and its free point.
    game.Point(engine::PointerPhase::Down, {20, 360});
    game.Point(engine::PointerPhase::Up, {20, 360});
    game.WaitForPhase(Popup::Idle);
    EXPECT_EQ(Shown(game), "33 33 33 1");

    // Takes back the numbers but not the name, so there is still a change to ask about on the next
    // switch.
    game.Tap("Reset");
    EXPECT_EQ(Shown(game), "34 33 33 0");
    game.Tap("Profile3");
    game.Tap("UnsavedSwitch/Save");
    game.Tap("Grip/Minus");
    // Saving also completes the switch that raised the question.
    EXPECT_EQ(game.TextOf("Editor/Number"), "3");
    game.Tap("Profile4");
    game.Tap("UnsavedSwitch/Discard");
    game.Tap("Carve/Minus");
    game.Tap("SkiSetup/Back");
    game.WaitForPhase(Popup::SkiSettingsDirtyLeave);
    game.Capture("ski-setup-leave");
    // Enter answers with save: the carve of 32 is in the expected record below.
    game.PressKey(engine::Key::Enter);
    game.WaitForPhase(Race::PreRace);

    // Everything else keeps its defaults. The indices count from zero, so Profile2 is 1 and
    // Profile4 is 3. The grip changed on the third profile was discarded, and nothing was
    // equipped.
    TrackSkiSettings expected;
    expected.Settings[1].Name = "Ice";
    expected.Settings[3].Carve = 32;
    EXPECT_EQ(Stored(game), expected);
    EXPECT_THAT(errors.Lines(), testing::IsEmpty());
}

TEST_F(SkiSetupJourney, ADamagedRecordOpensOnTheFirstProfile) {
    Journey game(home.Path());
    game.EnterTrack("Larchmeadow");
    // Index 7 names none of the profiles, so none can be shown as equipped.
    Stored(game) = {.CurrentSettingIndex = 7, .Settings = {}};
    Open(game);
    EXPECT_EQ(game.TextOf("Editor/Number"), "1");
    EXPECT_FALSE(game.IsShown("Equipped"));
    // Opening the screen repairs nothing on its own: the stored index is still 7.
    EXPECT_EQ(Stored(game), TrackSkiSettings{.CurrentSettingIndex = 7});
    EXPECT_THAT(errors.Lines(), testing::IsEmpty());
}

} // namespace
} // namespace vellora::test
