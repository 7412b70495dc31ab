/*
 * Declares an account service that needs no server. The operations that change the name share one
 * record and its storage, while the remaining ones give a fixed answer or do nothing. Four flags
 * drive the scripted failures, each used up by its own operation.
 */
#pragma once

#include "base/Event.h"
#include "services/accounts/IAuthentication.h"
#include "services/mock/MockBackendStorage.h"

namespace vellora {

/// Answers every operation before it returns. In each run the first Google promotion, Apple promotion, password reset
/// and change of name fail, so that the screens' error paths can be seen.
class MockAuthentication final : public IAuthentication {
public:
    explicit MockAuthentication(MockBackendStorage storage) : storage(std::move(storage)) {}

    // The live record, not a copy: Login and the renames change what the reference shows.
    const LocalUserAuthData& UserAuthData() const { return userAuthData; }
    bool IsPlayerRegistered() const;

    engine::Task<LoginResponse> Login() override;
    void RegisterPlayerProfileManager(IPlayerProfileManager&) override {}

    void PromoteAccountWithEmail(std::string email, std::string password, std::string displayName, bool,
                                 OnFinished onFinished) override;
    void RecoverAccountWithEmail(std::string email, std::string password, OnFinished onFinished) override;
    void StartResetPassword(std::string, OnFinished onFinished) override;

    engine::Future<> PromoteAccountWithGoogle(bool, std::stop_token, OnFinished onFinished) override;
    engine::Future<> PromoteAccountWithApple(bool, std::stop_token, OnFinished onFinished) override;
    void RecoverAndOverwriteFromGoogle(OnFinished) override {}
    // Reports success without touching the record, so the name stays and OnAuthChanged is not
    // raised.
    void RecoverAndOverwriteFromApple(OnFinished onFinished) override { Succeed(onFinished); }
    void AuthCallback(std::string_view, std::string_view) override {}

    void ChangeDisplayName(std::string displayName, OnFinished onFinished) override;
    void AgreeToPolicies(OnFinished onFinished) override { Succeed(onFinished); }
    void LogoutPlayer(OnFinished onFinished) override { Succeed(onFinished); }
    void DeletePlayerAccount(OnFinished onFinished) override { Succeed(onFinished); }

    // Accepts whatever is typed; blank emails and passwords are refused later, in SignIn.
    bool PreValidateDisplayName(std::string_view) const override { return true; }
    bool PreValidatePassword(std::string_view) const override { return true; }
    bool PreValidateEmail(std::string_view) const override { return true; }

    /// Raised after each change to the account.
    Event<> OnAuthChanged;

private:
    static void Succeed(const OnFinished& onFinished) { Report(onFinished, ServiceResponse::Succeeded()); }

    ServiceResponse SignIn(std::string_view email, std::string_view password, std::string displayName);
    // The flag passed in is one of those below, and the call clears it.
    ServiceResponse RenameUnlessFirst(bool& isFirst, std::string displayName);
    ServiceResponse AfterSuccessAuth(std::string displayName);

    MockBackendStorage storage;
    // Empty until Login has loaded a record or an operation has set a name.
    LocalUserAuthData userAuthData;
    // This flag and the next three live in memory and are not saved, so a new object fails the
    // first tries again.
    bool firstPromoteAccountWithGooglePlay = true;
    bool firstPromoteAccountWithApple = true;
    bool firstEmailReset = true;
    bool firstDisplayNameChange = true;
};

} // namespace vellora
