/*
 * Builds all account screens under one root in a single call, each tied to the phase in which it
 * shows. Larger screens come from their own view builders, while the spinners, notices and
 * farewells are put together here from shared parts. Moving between them is left to phase changes,
 * which the buttons and handlers ask for.
 */
#include "ui/account/AccountScreens.h"

#include "ui/account/handlers/MaintenanceHandlers.h"
#include "ui/account/views/AccountViews.h"
#include "ui/common/components/BusyOverlay.h"

namespace vellora {

namespace {

/// Gives the column of the spinner.
engine::Widget& BuildAccountBusyView(Parent root, GamePhase phase) {
    auto& screen = AccountScreen(root, phase);
    auto& overlay = BusyScreen(screen);
    screen.Object().Get<ActiveInPhase>()->ShowWhileActivated(overlay);
    // The column is reached through the cancel button, its child, so that BuildAccountScreens can
    // add a text to it.
    return *overlay.Get<BusyOverlay>()->cancelButton->ParentWidget();
}

// `key` keeps its colon: "Registered:" looks up "Registered: Title" and "Registered: Text". Escape
// does the same as the button.
void BuildAccountNotice(Parent root, GamePhase phase, const std::string& key, std::string icon, GamePhase next) {
    const PopUpCard card = PopUp(AccountScreen(root, phase), Text(key + " Title"));
    Message(card.Body, Text(key + " Text"), std::move(icon), Theme::Good);
    PrimaryButton(card.Buttons, "OK", Text("Common: OK")).AddHotkey(engine::Key::Escape).OnClick(GoTo(next));
}

// Leaving the game is the only button here, so no way leads back to the other account screens.
void BuildFarewell(Parent root, GamePhase phase, const std::string& key) {
    auto& screen = AccountScreen(root, phase);
    const PopUpCard card = PopUp(screen, Text(key + " Title"));
    Message(card.Body, Text(key + " Text"), "check-circle", Theme::Good);
    PrimaryButton(card.Buttons, "Exit", Text("Account: Exit"), "exit-to-app")
        .OnClick(screen.Object().Add<AccountDeletionSuccessHandler>(), &AccountDeletionSuccessHandler::ExitGame);
}

} // namespace

void BuildAccountScreens(engine::SceneObject& root) {
    using namespace Phases::Account;
    // Stays while one screen gives way to the next, so that the snow does not flash in between.
    Dimmer(Screen(root, "AccountShade",
                  {Main, Register, Registered, SignIn, SignedIn, ResetPassword, ResetMailSent, Conflict, Rename, Logout,
                   LoggedOut, Delete, Deleted, NewPolicy, Busy, InBrowser}))
        .Style.Fill.A = 0.5f;
    // The conflict view has to exist first, because the main view takes what its builder returns.
    // The policy and deletion views below depend on each other in the same way.
    BuildAccountMainView(root, BuildConflictView(root));
    BuildRegisterView(root);
    BuildSignInView(root);
    BuildResetPasswordView(root);
    BuildRenameView(root);
    BuildLogoutView(root);
    BuildPolicyView(root, BuildDeleteView(root));
    BuildRequiredUpdateView(root);

    BuildAccountBusyView(root, Busy);
    Body(BuildAccountBusyView(root, InBrowser), Text("Account: In Browser")).Object().SetSiblingIndex(2);
    BuildAccountNotice(root, Registered, "Registered:", "check-circle", Main);
    BuildAccountNotice(root, SignedIn, "Signed In:", "check-circle", Main);
    // Leads back to signing in, where the new password is needed, and not to the main screen like
    // the notices above.
    BuildAccountNotice(root, ResetMailSent, "Reset Sent:", "email", SignIn);
    BuildFarewell(root, LoggedOut, "Logged Out:");
    BuildFarewell(root, Deleted, "Deleted:");
}

} // namespace vellora
