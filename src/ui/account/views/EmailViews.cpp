/*
 * Builds the three e-mail forms: registration, sign-in and password reset. ActionPopUp makes the
 * screen and its handler and sets the phases for success and error; the functions here then add
 * the fields, store them in the handler, and connect the buttons. A handler reads its input
 * through those stored fields, so a field that is not added stays unset. The field helpers take
 * the common base class and so serve all three forms.
 */
#include "ui/account/handlers/EmailHandlers.h"
#include "ui/account/views/AccountViews.h"

namespace vellora {

namespace {

namespace Account = Phases::Account;

void AddEmailField(Parent form, BaseEmailAuthHandler& handler) {
    // FormField copies the handler's error container, which ActionPopUp has already set by the
    // time this runs.
    handler.emailField = FormField(form, "Email", handler, BaseEmailAuthHandler::ValidateEmail);
}

void AddPasswordField(Parent form, BaseEmailAuthHandler& handler) {
    handler.passwordField = FormField(form, "Password", handler, BaseEmailAuthHandler::ValidatePassword);
    // Hides the typed characters; Password() still reads the text from this same field.
    handler.passwordField->InputField().SetPassword(true);
}

} // namespace

void BuildRegisterView(Parent root) {
    const auto card =
        ActionPopUp<EmailRegistrationHandler>(root, Account::Register, Account::Registered, Text("Register: Title"));
    auto& handler = card.Handler;
    // Tighter than a plain pop-up needs, as this form stacks three fields and a checkbox.
    card.Body.SetSpacing(Theme::Gap);
    handler.displayNameField = FormField(card.Body, "Name", handler, EmailRegistrationHandler::ValidateDisplayName);
    AddEmailField(card.Body, handler);
    AddPasswordField(card.Body, handler);
    handler.newsletterToggle = Checkbox(card.Body, "Newsletter", Text("Account: Newsletter"));
    CancelButton(card.Buttons).OnClick(GoTo(Account::Main));
    PrimaryButton(card.Buttons, "Confirm", Text("Register: Confirm"))
        .OnClick(handler, &EmailRegistrationHandler::Register);
}

void BuildSignInView(Parent root) {
    const auto card = ActionPopUp<EmailLoginHandler>(root, Account::SignIn, Account::SignedIn, Text("Sign In: Title"));
    card.Body.SetSpacing(Theme::Gap);
    Body(card.Body, Text("Sign In: Text")).SetPadding({0.0f, 0.0f, 0.0f, Theme::Tight});
    AddEmailField(card.Body, card.Handler);
    AddPasswordField(card.Body, card.Handler);
    // A tick would claim that they are right, which only the service can tell.
    card.Handler.emailField->onlyShowValidationError = card.Handler.passwordField->onlyShowValidationError = true;
    // Leads to the reset form, whose cancel button returns here and not to the main screen.
    QuietButton(card.Body, "Forgot", Text("Sign In: Forgot"))
        .OnClick(GoTo(Account::ResetPassword))
        .SetAlign(Align::End);
    CancelButton(card.Buttons).OnClick(GoTo(Account::Main));
    PrimaryButton(card.Buttons, "Confirm", Text("Sign In: Title")).OnClick(card.Handler, &EmailLoginHandler::Login);
}

void BuildResetPasswordView(Parent root) {
    const auto card =
        ActionPopUp<RecoverPasswordHandler>(root, Account::ResetPassword, Account::ResetMailSent, Text("Reset: Title"));
    Body(card.Body, Text("Reset: Text"));
    // This form has no password field, so passwordField stays unset and ResetPassword must do
    // without Password().
    AddEmailField(card.Body, card.Handler);
    CancelButton(card.Buttons).OnClick(GoTo(Account::SignIn));
    PrimaryButton(card.Buttons, "Confirm", Text("Reset: Confirm"))
        .OnClick(card.Handler, &RecoverPasswordHandler::ResetPassword);
}

} // namespace vellora
