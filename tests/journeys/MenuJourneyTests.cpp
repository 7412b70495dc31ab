#include "journeys/Journey.h"
#include "support/ErrorCapture.h"

#include <gmock/gmock.h>

namespace vellora::test {
namespace {

using namespace Phases;
using engine::Key;

TEST(MenuJourney, TheKeysLeadFromTheLaunchToARaceAndBack) {
    const TemporaryFolder home;
    const ErrorCapture errors;
    Journey game(home.Path());
    game.Capture("startup", 0.35);
    game.ReachMainMenu();
    game.Capture("main-menu");

    game.PressKey(Key::Enter);
    game.WaitForPhase(MainMenu::TrackSelection);
    game.Wait(0.5);
    game.PressKey(Key::Right);
    game.Capture("track-selection", 1);
    EXPECT_EQ(game.TextOf("TrackSelection/TrackName"), "Firwood Chase");

    game.PressKey(Key::Enter);
    game.WaitForPhase(MainMenu::Loading);
    game.Capture("loading");
    EXPECT_EQ(game.TextOf("Loading/TrackName"), "Firwood Chase");
    game.WaitForPhase(MainMenu::Ingame);
    EXPECT_EQ(game.Host().GetTrack().TrackName, "Firwood");

    for (const GamePhase back : {MainMenu::TrackSelection, MainMenu::Main}) {
        game.Wait(0.5);
        game.PressKey(Key::Escape);
        game.WaitForPhase(back);
    }
    EXPECT_FALSE(SimulationManager::Instance());
    EXPECT_THAT(errors.Lines(), testing::IsEmpty());
}

} // namespace
} // namespace vellora::test
