#pragma once

#include "engine/tasks/Future.h"
#include "services/backend/ServiceResponse.h"
#include "services/backend/rest/RestRecords.h"

#include <functional>
#include <stop_token>

namespace vellora {

class IPlayerProfileManager;

struct LoginResponse : BackendResponse {
    /// Empty when the login failed.
    std::string PlayerId;
};

/// The player's account. It begins anonymous and tied to the device; a promotion gives it a way in from elsewhere,
/// and a recovery takes that way on another device.
///
/// Each operation starts at once and reports once. It runs on when its caller is gone, so a screen's callback should
/// hold a `Ref`. Nothing is rolled back after a failure.
class IAuthentication {
public:
    /// May be empty.
    using OnFinished = std::function<void(const ServiceResponse&)>;

    virtual ~IAuthentication() = default;

    virtual engine::Task<LoginResponse> Login() = 0;
    /// Needed before any of the operations below.
    virtual void RegisterPlayerProfileManager(IPlayerProfileManager& manager) = 0;

    virtual void PromoteAccountWithEmail(std::string email, std::string password, std::string displayName,
                                         bool subscribeToNewsletter, OnFinished onFinished) = 0;
    virtual void RecoverAccountWithEmail(std::string email, std::string password, OnFinished onFinished) = 0;
    virtual void StartResetPassword(std::string email, OnFinished onFinished) = 0;

    /// These sign in through the browser. A sign-in that is cancelled reports nothing; the future completes either way.
    virtual engine::Future<> PromoteAccountWithGoogle(bool subscribeToNewsletter, std::stop_token cancellation,
                                                      OnFinished onFinished) = 0;
    virtual engine::Future<> PromoteAccountWithApple(bool subscribeToNewsletter, std::stop_token cancellation,
                                                     OnFinished onFinished) = 0;
    /// After a conflict, these switch to the account that has the identity of the last sign-in.
    virtual void RecoverAndOverwriteFromGoogle(OnFinished onFinished) = 0;
    virtual void RecoverAndOverwriteFromApple(OnFinished onFinished) = 0;
    /// The browser has come back from the provider named `type`.
    virtual void AuthCallback(std::string_view type, std::string_view parameters) = 0;

    virtual void ChangeDisplayName(std::string displayName, OnFinished onFinished) = 0;
    virtual void AgreeToPolicies(OnFinished onFinished) = 0;
    /// Both wipe the device and end the session; the next start makes a new anonymous account.
    virtual void LogoutPlayer(OnFinished onFinished) = 0;
    virtual void DeletePlayerAccount(OnFinished onFinished) = 0;

    /// For input fields. They do not trim.
    virtual bool PreValidateDisplayName(std::string_view displayName) const = 0;
    virtual bool PreValidatePassword(std::string_view password) const = 0;
    virtual bool PreValidateEmail(std::string_view email) const = 0;

protected:
    static void Report(const OnFinished& onFinished, const ServiceResponse& response) {
        if (onFinished) {
            onFinished(response);
        }
    }
};

} // namespace vellora
