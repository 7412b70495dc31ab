#pragma once

#include "ui/account/handlers/BaseAuthHandler.h"
#include "ui/common/Kit.h"

namespace vellora {

class AccountConflictHandler;
class DeleteAccountHandler;
class PolicyLinkHandler;

/// The screen of one phase, and named after it.
engine::Canvas& AccountScreen(Parent root, GamePhase phase);

/// Hangs outside the card's layout: a field is judged as the player presses a button, which must not move away then.
ErrorContainer& ErrorBoxBelow(engine::Widget& card);

/// A pop-up with the handler of its action, which comes back to it after an error.
template <std::derived_from<BaseAuthHandler> T>
struct ActionCard : PopUpCard {
    ActionCard(engine::Canvas& screen, GamePhase phase, GamePhase onSuccess, LocalizedString title, float width)
        : PopUpCard(PopUp(screen, std::move(title), width)), Handler(screen.Object().Add<T>()),
          Shown(*screen.Object().Get<ActiveInPhase>()) {
        Handler.phaseOnError = phase;
        Handler.phaseOnSuccess = onSuccess;
        Handler.errorContainer = ErrorBoxBelow(Card);
    }

    T& Handler;
    ActiveInPhase& Shown;
};

template <typename T>
ActionCard<T> ActionPopUp(Parent root, GamePhase phase, GamePhase onSuccess, LocalizedString title,
                          float width = 1000.0f) {
    return {AccountScreen(root, phase), phase, onSuccess, std::move(title), width};
}

using FieldValidator = void (*)(const std::string&, const InputFieldHandler::Verdict&);

/// A field after its caption, which tells its verdicts in the error box of `action`. The texts are those of the keys
/// "Field: <name>" and "Field: <name> Hint".
InputFieldHandler& FormField(Parent form, const std::string& name, const BaseAuthHandler& action,
                             FieldValidator validate);

/// A large icon before a text.
void Message(Parent parent, LocalizedString text, std::string icon, engine::Color color);
/// Makes the links in one of the game's own texts work.
PolicyLinkHandler& WithPolicyLinks(engine::Label& label);

void BuildAccountMainView(Parent root, AccountConflictHandler& conflict);
AccountConflictHandler& BuildConflictView(Parent root);

void BuildRegisterView(Parent root);
void BuildSignInView(Parent root);
void BuildResetPasswordView(Parent root);

void BuildRenameView(Parent root);
void BuildLogoutView(Parent root);
DeleteAccountHandler& BuildDeleteView(Parent root);

void BuildPolicyView(Parent root, DeleteAccountHandler& deletion);
void BuildRequiredUpdateView(Parent root);

} // namespace vellora
