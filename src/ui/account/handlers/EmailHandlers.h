#pragma once

#include "engine/widgets/controls/Toggle.h"
#include "ui/account/handlers/BaseAuthHandler.h"

namespace vellora {

class BaseEmailAuthHandler : public BaseAuthHandler {
public:
    static void ValidateEmail(const std::string& value, const InputFieldHandler::Verdict& callback);
    static void ValidatePassword(const std::string& value, const InputFieldHandler::Verdict& callback);

    /// Also empties the password.
    void Reset() override;

    engine::Ref<InputFieldHandler> emailField;
    engine::Ref<InputFieldHandler> passwordField;

protected:
    std::string Email() const { return emailField->InputField().Text(); }
    std::string Password() const { return passwordField->InputField().Text(); }
};

/// Switches this device to an account that has an e-mail address.
class EmailLoginHandler final : public BaseEmailAuthHandler {
public:
    void Login();
    void OnFinished(const ServiceResponse& response) override;
};

/// Gives the anonymous account an e-mail address, a password and a name.
class EmailRegistrationHandler final : public BaseEmailAuthHandler {
public:
    static void ValidateDisplayName(const std::string& value, const InputFieldHandler::Verdict& callback);

    void Register();
    void Reset() override;
    void OnFinished(const ServiceResponse& response) override;

    engine::Ref<InputFieldHandler> displayNameField;
    engine::Ref<engine::Toggle> newsletterToggle;
};

class RecoverPasswordHandler final : public BaseEmailAuthHandler {
public:
    void ResetPassword();
    void OnFinished(const ServiceResponse& response) override;
};

} // namespace vellora
