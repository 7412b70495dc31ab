#pragma once

#include "engine/widgets/controls/Toggle.h"
#include "ui/account/handlers/BaseAuthHandler.h"

namespace vellora {

/// Offers to go on with the account that already has the Google or Apple identity.
class AccountConflictHandler final : public BaseAuthHandler {
public:
    using Recovery = std::function<void(IAuthentication::OnFinished)>;

    void SetData(std::string existingAccount, Recovery onConfirmation);
    /// The label is hidden when the service has not named the account.
    void Refresh();
    void ContinueAccountRecovery();

    engine::Ref<engine::Label> existingAccountLabel;

private:
    Recovery _onConfirmation;
    std::string _existingAccount;
};

/// Links an identity for which the player signs in through the browser. The wait can be cancelled.
class ProviderAuthenticationHandler : public BaseAuthHandler {
public:
    void Login();

    GamePhase phaseOnConflict = Phases::Account::Conflict;
    engine::Ref<AccountConflictHandler> accountConflictHandler;
    engine::Ref<engine::Toggle> newsletterToggle;

protected:
    using Promotion = decltype(&IAuthentication::PromoteAccountWithGoogle);
    using Recovery = decltype(&IAuthentication::RecoverAndOverwriteFromGoogle);

    ProviderAuthenticationHandler(Promotion promotion, Recovery recovery) : promote(promotion), recover(recovery) {}

private:
    void Conclude(const ServiceResponse& response) override;
    void OfferRecovery(const UserConflictResponse& conflict);

    Promotion promote;
    Recovery recover;
};

class GooglePlayAuthenticationHandler final : public ProviderAuthenticationHandler {
public:
    GooglePlayAuthenticationHandler()
        : ProviderAuthenticationHandler(&IAuthentication::PromoteAccountWithGoogle,
                                        &IAuthentication::RecoverAndOverwriteFromGoogle) {}
};

class AppleAuthenticationHandler final : public ProviderAuthenticationHandler {
public:
    AppleAuthenticationHandler()
        : ProviderAuthenticationHandler(&IAuthentication::PromoteAccountWithApple,
                                        &IAuthentication::RecoverAndOverwriteFromApple) {}
};

} // namespace vellora
