/*
 * Builds the account's main screen and the pop-up for an identity that already belongs to another
 * account. The main screen pairs an identity card with a second card that holds guest, member and
 * offline content, and AuthenticationMainHandler receives references to all three. Guests can
 * register, sign in or link a provider, while members get tiles that lead to other phases. The
 * conflict pop-up has to be built first, since the provider handlers on the main screen need the
 * handler that BuildConflictView returns.
 */
#include "ui/account/handlers/AuthenticationMainHandler.h"
#include "ui/account/handlers/ProviderHandlers.h"
#include "ui/account/views/AccountViews.h"

namespace vellora {

namespace {

namespace Account = Phases::Account;

void BuildIdentityCard(Parent parent, AuthenticationMainHandler& status) {
    auto& card = Card(parent).SetWidth(600.0f).SetAlignment(Align::Center, Align::Stretch);
    Icon(card, "account-circle", 240.0f, Theme::Glacier);
    Caption(card, Text("Account: Racing As")).SetTextAlign(Align::Center);
    // Created empty; the handler gets the label so that it can put the name in later.
    status.usernameText = Named("Username", Label(card, {}, Theme::NumberText)).SetTextAlign(Align::Center);
    Divider(card);
    WithPolicyLinks(Note(card, Text("Account: Links")).SetTextAlign(Align::Center));
}

// Gives a provider's handler all it needs before its button can start Login. Both providers share
// the conflict handler, the newsletter box and the error box, so one tick counts for whichever
// button is pressed.
void ConnectProvider(ProviderAuthenticationHandler& handler, engine::Button& button, AccountConflictHandler& conflict,
                     engine::Toggle& newsletter, ErrorContainer& error) {
    handler.phaseOnSuccess = Account::Registered;
    // The browser has a phase of its own because the player signs in outside the game and may
    // cancel the wait.
    handler.phaseWhileBusy = Account::InBrowser;
    handler.accountConflictHandler = conflict;
    handler.newsletterToggle = newsletter;
    handler.errorContainer = error;
    button.OnClick(handler, &ProviderAuthenticationHandler::Login);
}

engine::SceneObject& BuildGuestContent(Parent parent, AccountConflictHandler& conflict) {
    auto& column = Named("Guest", Column(parent, Theme::Gap));
    Heading(column, Text("Account: Guest Title"));
    Body(column, Text("Account: Guest Text")).SetPadding({0.0f, 0.0f, 0.0f, Theme::Tight});
    PrimaryButton(column, "Register", Text("Account: Register"), "email").OnClick(GoTo(Account::Register));

    auto& providers = Grid(column, 2);
    auto& google = Button(providers, "Google", Text("Account: Google"), "google");
    auto& apple = Button(providers, "Apple", Text("Account: Apple"), "apple");
    auto& newsletter = Checkbox(column, "Newsletter", Text("Account: Newsletter"));
    auto& error = ErrorBox(column);
    // The handler sits on its button's own object. The box and the error container must exist by
    // now, and their place in the column follows from the order in which they were created.
    ConnectProvider(google.Object().Add<GooglePlayAuthenticationHandler>(), google, conflict, newsletter, error);
    ConnectProvider(apple.Object().Add<AppleAuthenticationHandler>(), apple, conflict, newsletter, error);

    Divider(column);
    auto& others = Row(column);
    Button(others, "SignIn", Text("Account: Have One"), "login").OnClick(GoTo(Account::SignIn)).SetGrow();
    QuietButton(others, "Delete", Text("Account: Delete Data")).OnClick(GoTo(Account::Delete));
    return column.Object();
}

// A wide tile that leads to a phase and is named after it. The key brings its own colon: "Rename:"
// gives the texts "Rename: Title" and "Rename: Hint". The pop-ups use the same title keys, so
// changing such a text changes both the tile and the pop-up.
void AccountWay(Parent parent, GamePhase phase, const std::string& key, std::string icon, engine::Color color) {
    auto& tile = TileButton(parent, std::string(phase.Name)).OnClick(GoTo(phase)).SetHeight(128.0f);
    Icon(tile, std::move(icon), 56.0f, color);
    auto& texts = Column(tile, 0.0f).SetGrow();
    Strong(texts, Text(key + " Title"));
    Note(texts, Text(key + " Hint"));
    Icon(tile, "chevron-right", 56.0f, Theme::Muted);
}

engine::SceneObject& BuildMemberContent(Parent parent) {
    auto& column = Named("Member", Column(parent, Theme::Gap));
    Heading(column, Text("Account: Member Title"));
    Body(column, Text("Account: Member Text")).SetPadding({0.0f, 0.0f, 0.0f, Theme::Tight});
    AccountWay(column, Account::Rename, "Rename:", "pencil", Theme::Glacier);
    AccountWay(column, Account::Logout, "Logout:", "logout", Theme::Glacier);
    AccountWay(column, Account::Delete, "Delete:", "delete", Theme::Bad);
    return column.Object();
}

} // namespace

void BuildAccountMainView(Parent root, AccountConflictHandler& conflict) {
    auto& screen = Named("Account", AccountScreen(root, Account::Main));
    auto& status = screen.Object().Add<AuthenticationMainHandler>();
    const MenuPage page = Page(screen, Text("Account: Title"), Backdrop::Dimmed);
    page.Back.OnClick(GoTo(Account::Idle));

    auto& cards = Row(page.Body, Theme::Loose).SetAlignment(Align::Center, Align::Stretch).SetAlign(Align::Center);
    BuildIdentityCard(cards, status);
    // The minimum height keeps the card from shrinking when its current content is short.
    auto& card = Card(cards).SetWidth(1080.0f).SetMinSize(0.0f, 600.0f).SetAlignment(Align::Center, Align::Stretch);
    // The three contents are siblings in one card, and the status handler holds them as separate
    // objects so that it can tell them apart.
    status.unregisteredUserContent = BuildGuestContent(card, conflict);
    status.registeredUserContent = BuildMemberContent(card);
    status.offlineContent = Named("NoConnection", EmptyState(card, Text("Account: Offline"), "wifi-off")).Object();
}

AccountConflictHandler& BuildConflictView(Parent root) {
    const auto card =
        ActionPopUp<AccountConflictHandler>(root, Account::Conflict, Account::SignedIn, Text("Conflict: Title"));
    Message(card.Body, Text("Conflict: Text"), "account-switch", Theme::Glacier);
    // Starts empty, because the account's name is not known until a conflict has occurred.
    card.Handler.existingAccountLabel = Strong(card.Body).SetTextAlign(Align::Center);
    // The screen is built once but may open for different conflicts, so the label is brought up to
    // date at each activation from what SetData stored last.
    card.Shown.OnActivated.Subscribe(card.Handler, &AccountConflictHandler::Refresh).Detach();
    CancelButton(card.Buttons).OnClick(GoTo(Account::Main));
    PrimaryButton(card.Buttons, "Confirm", Text("Conflict: Confirm"))
        .OnClick(card.Handler, &AccountConflictHandler::ContinueAccountRecovery);
    return card.Handler;
}

} // namespace vellora
