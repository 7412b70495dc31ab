/*
 * Builds the screen after a race or tutorial run, with the time, the missed gates and the ways to
 * go on. Its buttons go through an `IngameMenuHandler`, so "Again" does nothing while a phase
 * transition is under way.
 */
#include "framework/util/Formats.h"
#include "race/SimulationManager.h"
#include "ui/common/Kit.h"
#include "ui/race/RaceScreens.h"
#include "ui/race/hud/MissedFlagCounter.h"
#include "ui/race/menus/IngameMenuHandler.h"

namespace vellora {

void BuildFinishLineView(engine::SceneObject& root) {
    auto& screen = Screen(root, "Finish", {Phases::Race::RaceFinished, Phases::Race::TutorialFinished});
    auto& menu = screen.Object().Add<IngameMenuHandler>();
    const MenuPage page = Page(screen, Text("Race: Finish"));
    page.Back.OnClick(menu, &IngameMenuHandler::GoToMenu);
    PrimaryButton(page.Footer, "Again", Text("Race: Again"), "replay").OnClick(menu, &IngameMenuHandler::RestartRace);

    auto& card = Card(page.Body.SetAlignment(Align::Start, Align::Center));
    auto& time = Stat(card, "Result", Text("Race: Time")).SetStyle(Theme::NumberText.Sized(96));
    Caption(card, Text("Race: Missed Gates"));
    auto& gates = MissedGates(card);
    const auto showResult = [&time, &gates] {
        if (const SimulationManager* host = SimulationManager::Instance()) {
            const RaceResult& result = host->PlayerRaceData().Round.Result;
            time.SetText(Util::RaceTimeString(result.Time, true));
            gates.SetMissedFlags(result.MissedFlagCount);
        }
    };
    // The result is read whenever the screen is activated, since a later race brings another one.
    // The callback holds references to `time` and `gates`, so both must live as long as this
    // screen's event.
    screen.Object().Get<ActiveInPhase>()->OnActivated.Subscribe(showResult).Detach();
}

} // namespace vellora
