/*
 * Plays the account service around one record in memory. The email sign-ins and the renames run
 * through SignIn or RenameUnlessFirst, which may refuse, into AfterSuccessAuth, which sets the
 * name, saves the record and raises OnAuthChanged. Login replaces the record by the stored one, so
 * an earlier change survives it only if it was saved.
 */
#include "services/mock/MockAuthentication.h"

#include "framework/util/StringExtensions.h"

namespace vellora {
namespace {

using StringExtensions::IsNullOrWhiteSpace;

// The promise is resolved first, so callers get a future that is already complete.
engine::Future<> Completed() {
    const engine::Promise<> promise;
    promise.Resolve();
    return promise.GetFuture();
}

} // namespace

// Goes by the name alone: an empty record means an unregistered player, and so does a name made of
// blanks.
bool MockAuthentication::IsPlayerRegistered() const {
    return !IsNullOrWhiteSpace(userAuthData.DisplayName);
}

engine::Task<LoginResponse> MockAuthentication::Login() {
    userAuthData = storage.LoadAuthData();
    LoginResponse response;
    response.Success = true;
    co_return response;
}

void MockAuthentication::PromoteAccountWithEmail(std::string email, std::string password, std::string displayName, bool,
                                                 OnFinished onFinished) {
    // The name is tested before SignIn looks at the rest, so with name and email both blank the
    // name error is reported.
    Report(onFinished, IsNullOrWhiteSpace(displayName)
                           ? ServiceResponse::Failed(ServiceError::AuthenticationDisplayNameRequirementsFailed)
                           : SignIn(email, password, displayName));
}

void MockAuthentication::RecoverAccountWithEmail(std::string email, std::string password, OnFinished onFinished) {
    Report(onFinished, SignIn(email, password, email));
}

void MockAuthentication::StartResetPassword(std::string, OnFinished onFinished) {
    // The exchange returns the old flag and clears it: the first call reads true and fails, the
    // second reads false and succeeds.
    const bool isFirst = std::exchange(firstEmailReset, false);
    Report(onFinished, isFirst ? ServiceResponse::Failed(ServiceError::Generic) : ServiceResponse::Succeeded());
}

engine::Future<> MockAuthentication::PromoteAccountWithGoogle(bool, std::stop_token, OnFinished onFinished) {
    Report(onFinished, RenameUnlessFirst(firstPromoteAccountWithGooglePlay, "Google Name"));
    return Completed();
}

engine::Future<> MockAuthentication::PromoteAccountWithApple(bool, std::stop_token, OnFinished onFinished) {
    Report(onFinished, RenameUnlessFirst(firstPromoteAccountWithApple, "Apple Name"));
    return Completed();
}

void MockAuthentication::ChangeDisplayName(std::string displayName, OnFinished onFinished) {
    Report(onFinished, RenameUnlessFirst(firstDisplayNameChange, displayName));
}

ServiceResponse MockAuthentication::SignIn(std::string_view email, std::string_view password, std::string displayName) {
    if (IsNullOrWhiteSpace(email)) {
        return ServiceResponse::Failed(ServiceError::AuthenticationEmailInvalid);
    }
    if (IsNullOrWhiteSpace(password)) {
        return ServiceResponse::Failed(ServiceError::AuthenticationPasswordRequirementsFailed);
    }
    return AfterSuccessAuth(std::move(displayName));
}

ServiceResponse MockAuthentication::RenameUnlessFirst(bool& isFirst, std::string displayName) {
    // The flag is cleared even though the call fails, so the next try goes through. A refused try
    // leaves the name untouched.
    return std::exchange(isFirst, false) ? ServiceResponse::Failed(ServiceError::Generic)
                                         : AfterSuccessAuth(std::move(displayName));
}

ServiceResponse MockAuthentication::AfterSuccessAuth(std::string displayName) {
    userAuthData.DisplayName = std::move(displayName);
    if (!storage.SaveAuthData(userAuthData)) {
        return ServiceResponse::Failed(ServiceError::Generic);
    }
    // Comes after the save, so listeners hear only of a change that has reached the file, and
    // before the caller's result is reported.
    OnAuthChanged.Raise();
    return ServiceResponse::Succeeded();
}

} // namespace vellora
