/*
 * Builds the pop-up that asks for consent to a changed policy and the one that demands an app
 * update. The policy pop-up can be left by confirming, by exiting the game, or by a link to
 * account deletion. For that last way, BuildPolicyView needs the DeleteAccountHandler that
 * BuildDeleteView returns, so the deletion screen must be built earlier.
 */
#include "framework/Systems.h"
#include "ui/account/handlers/ComplianceHandlers.h"
#include "ui/account/views/AccountViews.h"

namespace vellora {

namespace {

engine::Toggle& ConsentBox(Parent parent, const std::string& name) {
    auto& box = Checkbox(parent, name, Text("Policy: " + name));
    box.Style = Theme::TileBox;
    // The label carries links of its own, so its link handler is told which box it belongs to.
    WithPolicyLinks(LabelOf(box)).toggle = box;
    return box;
}

// Adds the note for players who refuse, whose link can switch to the Delete phase. It also watches
// for that switch, so that backing out of the deletion can lead somewhere other than the usual
// main screen.
void BuildRefusalNote(Parent parent, PolicyChangedHandler& policy) {
    using namespace Phases::Account;
    auto& note = Named("Refusal", Note(parent, Text("Policy: Refusal")));
    WithPolicyLinks(note).gamePhaseToSet = note.Object().Add<SetGamePhase>(Delete);
    const auto onLeaving = [&policy](std::optional<GamePhase> ending, GamePhase next) {
        // Both ends are checked, because Delete can also be reached from the account's main
        // screen, where the default way back applies. An empty ending compares unequal to
        // NewPolicy.
        if (ending == NewPolicy && next == Delete) {
            policy.OverrideDeletionBackPhase();
        }
    };
    // The phase system is shared by the whole game and the lambda holds policy by reference, so
    // the subscription is tied to the handler's life.
    policy.WhileAlive(Systems::Get().GetGamePhasesFor(Meta)->OnPhaseEnding.Subscribe(onLeaving));
}

} // namespace

void BuildPolicyView(Parent root, DeleteAccountHandler& deletion) {
    using namespace Phases::Account;
    const auto card = ActionPopUp<PolicyChangedHandler>(root, NewPolicy, Idle, Text("Policy: Title"), 1120.0f);
    // The card is const, but its Handler is a reference, so the handler itself can still be
    // changed.
    card.Handler.deleteAccountHandler = deletion;
    Body(card.Body, Text("Policy: Text"));
    auto& boxes = Column(card.Body, Theme::Tight);
    auto& terms = ConsentBox(boxes, "Terms");
    auto& privacy = ConsentBox(boxes, "Privacy");
    BuildRefusalNote(card.Body, card.Handler);

    Button(card.Buttons, "Exit", Text("Account: Exit")).OnClick(card.Handler, &PolicyChangedHandler::ExitGame);
    auto& proceed = PrimaryButton(card.Buttons, "Confirm", Text("Common: Continue"));
    proceed.OnClick(card.Handler, &PolicyChangedHandler::Confirm);
    // Comes last because it needs both boxes and the button.
    card.Card.Object().Add<PolicyToggleHolder>(terms, privacy, proceed);
}

void BuildRequiredUpdateView(Parent root) {
    // Built without ActionPopUp, so there is no error box and no phase for success or error. There
    // is no cancel button either.
    auto& screen = AccountScreen(root, Phases::Popup::RequiredUpdate);
    auto& handler = screen.Object().Add<RequiredAppUpdateHandler>();
    const PopUpCard card = PopUp(screen, Text("Update: Title"), 1000.0f);
    Message(card.Body, Text("Update: Text"), "download", Theme::Glacier);
    Button(card.Buttons, "Exit", Text("Account: Exit")).OnClick(handler, &RequiredAppUpdateHandler::ExitGame);
    PrimaryButton(card.Buttons, "Update", Text("Update: Confirm"))
        .OnClick(handler, &RequiredAppUpdateHandler::UpdateApp);
}

} // namespace vellora
