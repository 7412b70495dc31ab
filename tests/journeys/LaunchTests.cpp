/*
 * Runs the whole game from its launch: one test enters the listed tracks in turn and goes back to
 * the main menu after each, the other launches twice to see which control type a desktop begins
 * with.
 */
#include "framework/settings/SettingsManager.h"
#include "journeys/Journey.h"
#include "race/controls/MobileInput.h"
#include "race/flow/SceneLoader.h"
#include "support/ErrorCapture.h"

#include <gmock/gmock.h>

namespace vellora {
namespace {

TEST(Launch, EveryTrackLoadsAndUnloadsWithoutAnError) {
    const test::TemporaryFolder home;
    const test::ErrorCapture errors;
    test::Journey game(home.Path());
    for (const TrackIdentifier& track : game.GetWorld().Use<TrackList>().TrackIdentifiers()) {
        game.EnterTrack(track.TrackName);
        EXPECT_EQ(game.Host().GetParameters().TutorialIsActive, track.IsTutorial);
        game.Root().SetGamePhase(Phases::MainMenu::Main);
        game.Root().SceneLoader->GoToMainMenu();
        game.WaitForPhase(Phases::Race::Idle);
    }
    EXPECT_THAT(errors.Lines(), testing::IsEmpty());
}

TEST(Launch, ADesktopStartsWithTheKeysUntilThePlayerChoosesOtherwise) {
    const test::TemporaryFolder home;
    // The folder outlives both launches. The first finds it new, expects Buttons and stores
    // Thumbrect; the second must then start with Thumbrect, before the loop sets it again.
    for (const ControlType expected : {ControlType::Buttons, ControlType::Thumbrect}) {
        test::Journey game(home.Path());
        const MobileInput& controls = MobileInput::Of(game.GetWorld());
        EXPECT_EQ(controls.CurrentControlType(), expected);
        game.Root().SettingsManager->ControlType.SetValue("Thumbrect");
        EXPECT_EQ(controls.CurrentControlType(), ControlType::Thumbrect);
    }
}

} // namespace
} // namespace vellora
