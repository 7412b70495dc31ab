/*
 * Builds both sides of pausing: the control that opens the menu and the menu itself. The button,
 * the keys and a window that loses the focus all run the same callback, and `OpenPauseMenu`
 * decides whether the phase allows it. Escape and P also resume, so the same keys lead in and out.
 */
#include "ui/common/Kit.h"
#include "ui/common/components/DetectHardwareButtons.h"
#include "ui/race/RaceScreens.h"
#include "ui/race/controls/ControlPanels.h"
#include "ui/race/hud/RaceDisplays.h"
#include "ui/race/menus/GameStateUi.h"
#include "ui/race/menus/IngameMenuHandler.h"

namespace vellora {

using engine::Key;

void BuildPauseControl(engine::SceneObject& root) {
    // Outside the screen, since the window can lose the focus in any phase.
    auto& control = root.CreateChild("PauseControl");
    auto& menu = control.Add<IngameMenuHandler>();
    const auto pause = [&menu] { menu.OpenPauseMenu(); };
    control.Add<ApplicationPauseHandler>().onPause.Subscribe(pause).Detach();

    using namespace Phases::Race;
    // These are the phases that `IngameMenuHandler::PauseWhenPossible` accepts. Keep the two lists
    // alike, or the button shows where it does nothing.
    auto& screen = RaceScreen(control, "PauseButton", {RaceStarting, CoreLoop, Rewind});
    IconButton(screen, "OpenPause", "pause").OnClick(pause).SetAnchor(Anchor::TopLeft, {HudMargin, -HudMargin});
    screen.Object().Add<DetectHardwareButtons>().ButtonEvents = {{Key::Escape, pause}, {Key::P, pause}};
}

void BuildPauseView(engine::SceneObject& root) {
    auto& screen = Screen(root, "Pause", {Phases::Race::RacePaused});
    auto& menu = screen.Object().Add<IngameMenuHandler>();
    const PopUpCard card = PopUp(screen, Text("Pause: Title"), 720.0f);
    // The card's own button row stays hidden, as the buttons are stacked in its body.
    card.Buttons.SetShown(false);
    card.Title.SetGrow();
    OfflineIndicator(*card.Title.ParentWidget());
    Caption(card.Body).Object().Add<TrackNameSetter>();

    PrimaryButton(card.Body, "Resume", Text("Pause: Resume"), "play")
        .OnClick(menu, &IngameMenuHandler::ResumeRace)
        .AddHotkey(Key::Escape)
        .AddHotkey(Key::P);
    Button(card.Body, "Restart", Text("Pause: Restart"), "replay").OnClick(menu, &IngameMenuHandler::RestartRace);
    Button(card.Body, "Settings", Text("Settings: Title"), "settings").OnClick(GoTo(Phases::Settings::Open));
    auto& quit = Button(card.Body, "Quit", Text("Pause: Quit"), "home").OnClick(menu, &IngameMenuHandler::GoToMenu);
    // The mandatory tutorial cannot be left from here, while restart and settings stay available.
    menu.HiddenInTutorial = {quit.Object()};

    BuildKeyLegend(screen).SetAnchor(Anchor::Bottom, {0.0f, HudMargin});
}

} // namespace vellora
