#include "ui/race/RaceNotices.h"

#include "ui/common/Kit.h"

namespace vellora {
namespace {

void BuildNotice(Parent root, GamePhase phase, LocalizedString title, LocalizedString text) {
    auto& screen = Screen(root, std::string(phase.Name), {phase}, ScreenLayer::Dialog);
    const PopUpCard card = PopUp(screen, std::move(title));
    Body(card.Body, std::move(text));
    PrimaryButton(card.Buttons, "OK", Text("Common: OK"))
        .AddHotkey(engine::Key::Escape)
        .OnClick(GoTo(Phases::Popup::Idle));
}

} // namespace

void BuildRaceNotices(engine::SceneObject& root) {
    BuildNotice(root, Phases::Popup::InterruptedRace, Text("Interrupted: Title"), Text("Interrupted: Text"));
    BuildNotice(root, Phases::Popup::TrackLoadFailed, Text("Track failed: Title"), Text("Track failed: Text"));
}

} // namespace vellora
