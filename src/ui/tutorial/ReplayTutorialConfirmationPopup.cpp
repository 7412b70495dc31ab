/*
 * Builds a hidden yes-or-no dialog and, on a yes, hides it and sets the game phases it was
 * constructed with.
 */
#include "ui/tutorial/ReplayTutorialConfirmationPopup.h"

#include "framework/Systems.h"
#include "ui/common/Kit.h"

namespace vellora {

void ReplayTutorialConfirmationPopup::OnConfirm() {
    Object().SetActive(false);
    // Phases are set in list order: the settings go idle first, then the menu enters its tutorial
    // phase, which makes the tutorial loader start the race.
    for (const GamePhase phase : gamePhasesToSetOnConfirm) {
        Systems::Get().SetGamePhase(phase);
    }
}

ReplayTutorialConfirmationPopup& BuildReplayTutorialPopUp(Parent parent) {
    auto& overlay = Overlay(parent, "ReplayTutorial", ScreenLayer::Dialog);
    // The component sits on the overlay's own object, so Show and OnCancel switch the whole
    // dialog.
    auto& popUp = overlay.SetShown(false).Object().Add<ReplayTutorialConfirmationPopup>(
        std::vector{Phases::Settings::Idle, Phases::MainMenu::Tutorial});
    const PopUpCard card = PopUp(overlay, Text("Tutorial: Replay Title"), 960.0f);
    Body(card.Body, Text("Tutorial: Replay Question"));
    CancelButton(card.Buttons).OnClick(popUp, &ReplayTutorialConfirmationPopup::OnCancel);
    PrimaryButton(card.Buttons, "Confirm", Text("Race: Start"), "play")
        .OnClick(popUp, &ReplayTutorialConfirmationPopup::OnConfirm);
    return popUp;
}

} // namespace vellora
