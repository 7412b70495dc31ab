/*
 * Holds the login session and the state shared by the account operations. Public calls start
 * coroutines that run in the task scope, use the two OAuth clients and the client API, and end in
 * a ServiceResponse. The profile manager is supplied later through RegisterPlayerProfileManager,
 * since it is not a constructor argument.
 */
#pragma once

#include "engine/tasks/TaskScope.h"
#include "services/accounts/IAuthentication.h"
#include "services/accounts/oauth/OAuthClient.h"
#include "services/backend/hosted/AccountRecords.h"

namespace vellora {

class IPlayFabClientApi;

// Written by SetPlayFabSession, which also replaces the ticket when the player changes accounts or
// logs out.
struct Session {
    /// Empty while nobody is logged in.
    std::string Ticket;
};

// Keeps references to the registry and its client API, so both must outlive it.
class Authentication final : public IAuthentication {
public:
    explicit Authentication(ServiceRegistry& registry);

    const Session& CurrentSession() const { return currentSession; }

    engine::Task<LoginResponse> Login() override;
    // Stores the address without taking ownership. The manager must stay alive while flows can use
    // it, and a second call replaces the first.
    void RegisterPlayerProfileManager(IPlayerProfileManager& manager) override { playerProfileManager = &manager; }

    void PromoteAccountWithEmail(std::string email, std::string password, std::string displayName,
                                 bool subscribeToNewsletter, OnFinished onFinished) override;
    void RecoverAccountWithEmail(std::string email, std::string password, OnFinished onFinished) override;
    void StartResetPassword(std::string email, OnFinished onFinished) override;

    engine::Future<> PromoteAccountWithGoogle(bool subscribeToNewsletter, std::stop_token cancellation,
                                              OnFinished onFinished) override;
    engine::Future<> PromoteAccountWithApple(bool subscribeToNewsletter, std::stop_token cancellation,
                                             OnFinished onFinished) override;
    void RecoverAndOverwriteFromGoogle(OnFinished onFinished) override;
    void RecoverAndOverwriteFromApple(OnFinished onFinished) override;
    void AuthCallback(std::string_view type, std::string_view parameters) override;

    void ChangeDisplayName(std::string displayName, OnFinished onFinished) override;
    void AgreeToPolicies(OnFinished onFinished) override;
    void LogoutPlayer(OnFinished onFinished) override;
    void DeletePlayerAccount(OnFinished onFinished) override;

    // These three need no session and make no request, so a form can call them on every keystroke.
    // The e-mail and renaming flows use them too.
    bool PreValidateDisplayName(std::string_view displayName) const override;
    bool PreValidatePassword(std::string_view password) const override;
    bool PreValidateEmail(std::string_view email) const override;

private:
    /// The steps of one operation. They give none when it was cancelled.
    using Flow = engine::Task<std::optional<ServiceResponse>>;

    // Starts the flow in the task scope. The future resolves when the flow ends, cancelled or not,
    // and fails if it throws.
    engine::Future<> Run(Flow flow, OnFinished onFinished);
    // Static, so reporting depends only on its arguments and not on the object's state.
    static engine::Task<> RunAndReport(Flow flow, OnFinished onFinished, engine::Promise<> ended);
    // Translates only the error's code; the rest of the error does not reach the response.
    static ServiceResponse HandlePlayFabError(const PlayFabError& error);

    // In Authentication.cpp.
    Flow PromoteWithEmail(std::string email, std::string password, std::string displayName, bool subscribeToNewsletter);
    Flow RecoverWithEmail(std::string email, std::string password);
    Flow ResetPassword(std::string email);
    Flow Rename(std::string displayName);
    Flow Agree();
    Flow Delete();

    // In AuthenticationProviders.cpp.
    Flow PromoteWithGoogle(bool subscribeToNewsletter, std::stop_token cancellation);
    Flow PromoteWithApple(bool subscribeToNewsletter, std::stop_token cancellation);
    Flow RecoverFromGoogle();
    Flow RecoverFromApple();
    engine::Task<std::optional<UserGoogleInfo>> GetGoogleInfo();
    /// Keeps the current name when neither the provider's nor any variation of it can be had.
    engine::Task<> SetDisplayNameFromSocialPlatform(std::string platformName);
    engine::Task<bool> TrySetDisplayName(std::string name);
    std::string AppendRandomSuffixToDisplayName(std::string_view name) const;

    /// `None` for a name that the player may take.
    engine::Task<ServiceError> CheckDisplayName(std::string displayName);
    /// Makes the login's account the game's and this device's. Gives the error that stopped it.
    engine::Task<std::optional<PlayFabError>> SwitchAccount(PlayFabResult<LoginResult> login);
    /// A failure here leaves the promotion standing, so nobody hears of it.
    engine::Task<> FinishPromotion(std::string email, bool subscribeToNewsletter);
    // Also used with an empty login to end a session.
    void SetPlayFabSession(const LoginResult& login);
    // Clears what ties this device to the account: session, provider results and local profile. It
    // asks the server for nothing, so the account itself remains.
    void WipeDevice();
    // Throws std::logic_error until a manager is registered, which saves callers a null check.
    IPlayerProfileManager& Profile() const;

    ServiceRegistry& registry;
    IPlayFabClientApi& api;
    GoogleOAuthClient google;
    AppleOAuthClient apple;
    IPlayerProfileManager* playerProfileManager = nullptr;
    // This result and the one below are dropped by WipeDevice, so they do not carry over to the
    // next player on the device.
    std::optional<GoogleSignInResponse> lastGoogleAuthResult;
    std::optional<AppleSignInResponse> lastAppleAuthResult;
    Session currentSession;
    // Declared last and therefore destroyed first, while the members that its flows use still
    // exist. It also needs the registry to be set before it is built.
    engine::TaskScope tasks;
};

} // namespace vellora
