#pragma once

#include "ui/account/handlers/BaseAuthHandler.h"

namespace vellora {

class ChangeDisplayNameHandler final : public BaseAuthHandler {
public:
    static void ValidateDisplayName(const std::string& value, const InputFieldHandler::Verdict& callback);

    /// Shows the stored name, except once after an attempt, so that the player can mend what was refused.
    void Refresh();
    void ChangeDisplayName();
    void Reset() override;
    void OnFinished(const ServiceResponse& response) override;

    engine::Ref<InputFieldHandler> displayNameField;

private:
    bool _keepInput = false;
};

class DeleteAccountHandler final : public BaseAuthHandler {
public:
    void DeleteAccount();
    void Back();
    /// Where the next `Back` leads.
    void SetOverrideBackPhase(GamePhase phase) { overrideBackPhase = phase; }

    GamePhase defaultBackPhase = Phases::Account::Main;

private:
    std::optional<GamePhase> overrideBackPhase;
};

class LogoutHandler final : public BaseAuthHandler {
public:
    void Logout() { Authentication().LogoutPlayer(BeginAction()); }
};

/// The last screen after a deletion or a logout. Playing on would save the old profile to the wiped device.
class AccountDeletionSuccessHandler final : public engine::Component {
public:
    void ExitGame();
};

} // namespace vellora
