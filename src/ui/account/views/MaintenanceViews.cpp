/*
 * Builds the pop-ups for renaming, logging out and deleting the account. Each one gets its handler
 * from ActionPopUp, which also returns the player to the pop-up after an error. BuildDeleteView
 * hands its handler back because the policy pop-up needs it.
 */
#include "ui/account/handlers/MaintenanceHandlers.h"
#include "ui/account/views/AccountViews.h"

namespace vellora {

void BuildRenameView(Parent root) {
    using namespace Phases::Account;
    const auto card = ActionPopUp<ChangeDisplayNameHandler>(root, Rename, Main, Text("Rename: Title"));
    auto& handler = card.Handler;
    Body(card.Body, Text("Rename: Text"));
    handler.displayNameField = FormField(card.Body, "Name", handler, ChangeDisplayNameHandler::ValidateDisplayName);
    // Runs at each activation, including the return after a refused name. The first visit shows
    // the stored name, while after a refusal Refresh keeps what was typed.
    card.Shown.OnActivated.Subscribe(handler, &ChangeDisplayNameHandler::Refresh).Detach();
    CancelButton(card.Buttons).OnClick(GoTo(Main));
    PrimaryButton(card.Buttons, "Confirm", Text("Rename: Confirm"))
        .OnClick(handler, &ChangeDisplayNameHandler::ChangeDisplayName);
}

void BuildLogoutView(Parent root) {
    using namespace Phases::Account;
    const auto card = ActionPopUp<LogoutHandler>(root, Logout, LoggedOut, Text("Logout: Title"));
    Message(card.Body, Text("Logout: Text"), "logout", Theme::Glacier);
    CancelButton(card.Buttons).OnClick(GoTo(Main));
    DangerButton(card.Buttons, "Confirm", Text("Logout: Title")).OnClick(card.Handler, &LogoutHandler::Logout);
}

DeleteAccountHandler& BuildDeleteView(Parent root) {
    using namespace Phases::Account;
    const auto card = ActionPopUp<DeleteAccountHandler>(root, Delete, Deleted, Text("Delete: Title"));
    Message(card.Body, Text("Delete: Text"), "alert", Theme::Bad);
    // Goes through the handler and not straight to Main, because the player may have come from the
    // policy pop-up and should then return there.
    CancelButton(card.Buttons).OnClick(card.Handler, &DeleteAccountHandler::Back);
    DangerButton(card.Buttons, "Confirm", Text("Delete: Confirm"), "delete")
        .OnClick(card.Handler, &DeleteAccountHandler::DeleteAccount);
    return card.Handler;
}

} // namespace vellora
