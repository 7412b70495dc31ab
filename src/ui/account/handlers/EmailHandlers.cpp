/*
 * Adds signing in, registering and password recovery by email to the common course of an account
 * action. Each handler passes the fields' contents to the authentication service along with the
 * callback from BeginAction. When the answer comes, its OnFinished marks the fields at fault and
 * then hands over to the base, which changes the screen.
 */
#include "ui/account/handlers/EmailHandlers.h"

namespace vellora {

void BaseEmailAuthHandler::ValidateEmail(const std::string& value, const InputFieldHandler::Verdict& callback) {
    Validate(Authentication().PreValidateEmail(value), ServiceError::AuthenticationEmailInvalid, callback);
}

void BaseEmailAuthHandler::ValidatePassword(const std::string& value, const InputFieldHandler::Verdict& callback) {
    Validate(Authentication().PreValidatePassword(value), ServiceError::AuthenticationPasswordRequirementsFailed,
             callback);
}

// The password is emptied, but the email address stays, so the player needn't type it again. Not
// every screen has a password field.
void BaseEmailAuthHandler::Reset() {
    BaseAuthHandler::Reset();
    emailField->HideIndicators();
    if (passwordField) {
        passwordField->InputField().SetText("");
        passwordField->HideIndicators();
    }
}

void EmailLoginHandler::Login() {
    // BeginAction is evaluated as an argument, so the busy screen is asked for before the
    // operation starts, and even an immediate answer finds it requested.
    Authentication().RecoverAccountWithEmail(Email(), Password(), BeginAction());
}

void EmailLoginHandler::OnFinished(const ServiceResponse& response) {
    using enum ServiceError;
    // A wrong combination marks both fields, since the answer doesn't tell which one is wrong. An
    // unknown account marks the email alone.
    MarkOn(emailField, response, {AuthenticationEmailInvalid, PlayFabAccountNotFound, PlayFabInvalidEmailOrPassword});
    MarkOn(passwordField, response, {PlayFabInvalidEmailOrPassword});
    BaseAuthHandler::OnFinished(response);
}

void EmailRegistrationHandler::ValidateDisplayName(const std::string& value,
                                                   const InputFieldHandler::Verdict& callback) {
    Validate(Authentication().PreValidateDisplayName(value), ServiceError::AuthenticationDisplayNameRequirementsFailed,
             callback);
}

void EmailRegistrationHandler::Register() {
    // Without a newsletter toggle the player counts as not subscribing.
    Authentication().PromoteAccountWithEmail(Email(), Password(), displayNameField->InputField().Text(),
                                             newsletterToggle && newsletterToggle->IsOn(), BeginAction());
}

void EmailRegistrationHandler::Reset() {
    BaseEmailAuthHandler::Reset();
    displayNameField->HideIndicators();
}

void EmailRegistrationHandler::OnFinished(const ServiceResponse& response) {
    using enum ServiceError;
    MarkOn(displayNameField, response,
           {AuthenticationDisplayNameRequirementsFailed, AuthenticationDisplayNameNotAvailable});
    MarkOn(emailField, response, {AuthenticationEmailInvalid, PlayFabEmailAddressNotAvailable});
    BaseAuthHandler::OnFinished(response);
}

void RecoverPasswordHandler::ResetPassword() {
    Authentication().StartResetPassword(Email(), BeginAction());
}

void RecoverPasswordHandler::OnFinished(const ServiceResponse& response) {
    MarkOn(emailField, response, {ServiceError::PlayFabAccountNotFound, ServiceError::AuthenticationEmailInvalid});
    BaseAuthHandler::OnFinished(response);
}

} // namespace vellora
