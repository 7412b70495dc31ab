/*
 * Builds the screen before the race, with the opponent picker in the body and the key legend, ski
 * setup and start in the footer. An `IngameMenuHandler` serves Back and Start, a
 * `PreRaceMenuHandler` the ski setup.
 */
#include "presentation/audio/AudioButtonOnClick.h"
#include "presentation/audio/Sounds.h"
#include "ui/common/Kit.h"
#include "ui/menus/opponents/GhostSelectionMenu.h"
#include "ui/race/RaceScreens.h"
#include "ui/race/controls/ControlPanels.h"
#include "ui/race/hud/RaceDisplays.h"
#include "ui/race/menus/GameStateUi.h"
#include "ui/race/menus/IngameMenuHandler.h"
#include "ui/race/menus/PreRaceMenuHandler.h"

namespace vellora {

void BuildPreRaceView(engine::SceneObject& root) {
    auto& screen = Screen(root, "PreRace", {Phases::Race::PreRace});
    auto& menu = screen.Object().Add<IngameMenuHandler>();
    const MenuPage page = Page(screen, {});
    page.Title.Object().Add<TrackNameSetter>();
    page.Back.OnClick(menu, &IngameMenuHandler::GoToTrackSelection);
    OfflineIndicator(page.Corner);

    BuildOpponentPicker(page.Body.SetAlignment(Align::End, Align::Stretch));

    BuildKeyLegend(page.Footer);
    Spacer(page.Footer);
    auto& setup = Button(page.Footer, "SkiSetup", Text("Ski Setup: Title"), "tune");
    auto& toSetup = screen.Object().Add<PreRaceMenuHandler>();
    // The handler has no phases of its own; without these two assignments the button would do
    // nothing.
    toSetup.skiSettingsGamePhase = Phases::Race::SkiSettings;
    toSetup.skiSettingsTutorialGamePhase = Phases::Race::SkiSettingsTutorial;
    setup.OnClick(toSetup, &PreRaceMenuHandler::TransitionToSkiSettingsMenu);
    // In the mandatory tutorial neither the way back nor the ski setup is offered, which leaves
    // Start.
    menu.HiddenInTutorial = {page.Back.Object(), setup.Object()};
    auto& start = PrimaryButton(page.Footer, "Start", Text("Race: Start"), "play");
    AddClickSound(start.OnClick(menu, &IngameMenuHandler::BeginRace), Sounds::Swoosh);
}

} // namespace vellora
