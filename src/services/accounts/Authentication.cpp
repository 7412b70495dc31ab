/*
 * Carries out the account operations: login, promotion to an e-mail account, recovery, password
 * reset, renaming, policy agreement, deletion and logout. An operation such as ChangeDisplayName
 * wraps a private coroutine, its flow, and hands it to Run, which starts it and passes the
 * response to OnFinished. Flows that take input check it locally before they ask the service.
 * Login, recovery and wiping all change the session through SetPlayFabSession. A profile manager
 * has to be registered before a flow reaches Profile.
 */
#include "services/accounts/Authentication.h"

#include "base/Console.h"
#include "framework/logging/Log.h"
#include "framework/util/StringExtensions.h"
#include "services/accounts/AccountRules.h"
#include "services/accounts/IPlayerProfileManager.h"
#include "services/backend/LocalServiceStorage.h"
#include "services/backend/ServiceRegistry.h"
#include "services/backend/rest/Endpoints.h"

#include <stdexcept>

namespace vellora {
namespace {

using engine::Task;

std::string Trimmed(std::string_view text) {
    return std::string(StringExtensions::Trim(text));
}

} // namespace

// The client API is fetched from the registry here, so it has to be available there before this
// object is built.
Authentication::Authentication(ServiceRegistry& registry)
    : registry(registry), api(registry.PlayFabClientApi()), google(registry), apple(registry),
      tasks(registry.Environment().Scheduler) {}

// Awaited directly by the caller instead of going through Run, so a refusal comes back in the
// response and an exception reaches the caller.
Task<LoginResponse> Authentication::Login() {
    const auto login = co_await api.LoginWithDeviceId();
    LoginResponse response;
    if (login) {
        SetPlayFabSession(*login.Result);
        response.Success = true;
        response.PlayerId = login->PlayFabId;
    } else {
        response.Error = "Failed to login via PlayFab";
        Korvel::Log::Error(LogChannel::Services, "{}: {}", response.Error, login.Error->GenerateErrorReport());
    }
    co_return response;
}

void Authentication::PromoteAccountWithEmail(std::string email, std::string password, std::string displayName,
                                             bool subscribeToNewsletter, OnFinished onFinished) {
    Run(PromoteWithEmail(Trimmed(email), password, Trimmed(displayName), subscribeToNewsletter), onFinished);
}

Authentication::Flow Authentication::PromoteWithEmail(std::string email, std::string password, std::string displayName,
                                                      bool subscribeToNewsletter) {
    if (!PreValidateEmail(email)) {
        co_return ServiceResponse::Failed(ServiceError::AuthenticationEmailInvalid);
    }
    if (!PreValidatePassword(password)) {
        co_return ServiceResponse::Failed(ServiceError::AuthenticationPasswordRequirementsFailed);
    }
    // Comes after the local checks because it may need a request. Nothing has been changed on the
    // account up to this point.
    const ServiceError nameError = co_await CheckDisplayName(displayName);
    if (nameError != ServiceError::None) {
        co_return ServiceResponse::Failed(nameError);
    }
    const PlayFabOutcome promotion = co_await api.PromoteAccountWithVlr(email, password);
    if (!promotion) {
        co_return HandlePlayFabError(*promotion.Error);
    }
    // The account is promoted by now, so the outcome of the steps from here on does not alter the
    // response.
    co_await api.ChangeDisplayName(displayName);
    co_await FinishPromotion(email, subscribeToNewsletter);
    Profile().UpdatePlayFabData();
    co_return ServiceResponse::Succeeded();
}

void Authentication::RecoverAccountWithEmail(std::string email, std::string password, OnFinished onFinished) {
    Run(RecoverWithEmail(Trimmed(email), password), onFinished);
}

Authentication::Flow Authentication::RecoverWithEmail(std::string email, std::string password) {
    if (!PreValidateEmail(email)) {
        co_return ServiceResponse::Failed(ServiceError::AuthenticationEmailInvalid);
    }
    // The password is not checked locally, so one of 3 characters still goes to the service.
    auto login = co_await api.RecoverWithEmail(email, password);
    // The address has been checked, so what the service objects to is the password's length.
    if (login.Is(PlayFabErrorCode::InvalidParams)) {
        login.Error->Code = PlayFabErrorCode::InvalidEmailOrPassword;
    }
    // A failed login passes through SwitchAccount unchanged, so this one test covers both the
    // login and the linking of the device. The code set above decides which message the player
    // gets.
    const auto error = co_await SwitchAccount(login);
    if (error) {
        co_return HandlePlayFabError(*error);
    }
    // Recovery never subscribes to the newsletter: with false, FinishPromotion leaves any
    // subscription as it is.
    co_await FinishPromotion(email, false);
    // Awaited, so success is reported only after the profile manager has dealt with the new
    // account.
    co_await Profile().OnPlayerRecovery();
    co_return ServiceResponse::Succeeded();
}

void Authentication::StartResetPassword(std::string email, OnFinished onFinished) {
    Run(ResetPassword(email), onFinished);
}

Authentication::Flow Authentication::ResetPassword(std::string email) {
    if (!PreValidateEmail(email)) {
        co_return ServiceResponse::Failed(ServiceError::AuthenticationEmailInvalid);
    }
    const PlayFabOutcome mail = co_await api.ResetPassword(email);
    co_return mail ? ServiceResponse::Succeeded() : HandlePlayFabError(*mail.Error);
}

void Authentication::ChangeDisplayName(std::string displayName, OnFinished onFinished) {
    Run(Rename(Trimmed(displayName)), onFinished);
}

Authentication::Flow Authentication::Rename(std::string displayName) {
    const ServiceError nameError = co_await CheckDisplayName(displayName);
    if (nameError != ServiceError::None) {
        co_return ServiceResponse::Failed(nameError);
    }
    const auto change = co_await api.ChangeDisplayName(displayName);
    // The name was free a moment ago, but someone else may have taken it since, so the answer to
    // the change itself counts.
    if (!change) {
        co_return HandlePlayFabError(*change.Error);
    }
    // Updated only after the service has accepted the name, so the profile does not show one that
    // was refused.
    Profile().SetPlayerDisplayName(displayName);
    co_return ServiceResponse::Succeeded();
}

void Authentication::AgreeToPolicies(OnFinished onFinished) {
    Run(Agree(), onFinished);
}

Authentication::Flow Authentication::Agree() {
    const RestResponse<> agreement = co_await registry.ServiceClient().PostAsync(Endpoints::AgreeToPolicy);
    co_return agreement.Success ? ServiceResponse::Succeeded()
                                : ServiceResponse::Failed(ServiceError::AuthenticationPolicyAgreementFailed);
}

void Authentication::DeletePlayerAccount(OnFinished onFinished) {
    Run(Delete(), onFinished);
}

Authentication::Flow Authentication::Delete() {
    Profile().DeleteNewsletterAccount();
    const RestResponse<> deletion = co_await registry.ServiceClient().PostAsync(Endpoints::DeleteUser);
    if (!deletion.Success) {
        co_return ServiceResponse::Failed(ServiceError::AuthenticationAccountDeletionFailed);
    }
    // Follows the requests because it drops the session. After a refused deletion the device keeps
    // its login.
    WipeDevice();
    co_return ServiceResponse::Succeeded();
}

// Makes no flow: the wipe is done and the response reported before this returns.
void Authentication::LogoutPlayer(OnFinished onFinished) {
    WipeDevice();
    Report(onFinished, ServiceResponse::Succeeded());
}

bool Authentication::PreValidateDisplayName(std::string_view displayName) const {
    return AccountRules::IsDisplayName(displayName);
}

bool Authentication::PreValidatePassword(std::string_view password) const {
    return AccountRules::IsPassword(password);
}

bool Authentication::PreValidateEmail(std::string_view email) const {
    return AccountRules::IsEmailAddress(email);
}

// The promise and the future share one result, so the future can be returned while the flow is
// still running. Callers that only want OnFinished may ignore it.
engine::Future<> Authentication::Run(Flow flow, OnFinished onFinished) {
    const engine::Promise<> ended;
    tasks.Start(RunAndReport(std::move(flow), std::move(onFinished), ended));
    return ended.GetFuture();
}

// Takes its arguments by value, because the coroutine outlives the call that started it and
// references could dangle.
Task<> Authentication::RunAndReport(Flow flow, OnFinished onFinished, engine::Promise<> ended) {
    try {
        const std::optional<ServiceResponse> response = co_await flow;
        // A cancelled flow gives no response: OnFinished is not called, yet the future still
        // resolves.
        if (response) {
            Report(onFinished, *response);
        }
        ended.Resolve();
    } catch (...) {
        Console::ReportCurrentException("an account operation");
        // Passes the exception on to whoever waits for the future, after the console has reported
        // it.
        ended.Fail(std::current_exception());
    }
}

ServiceResponse Authentication::HandlePlayFabError(const PlayFabError& error) {
    return ServiceResponse::Failed(PlayFabErrorTranslator::Translate(error.Code));
}

// Goes from cheap to costly: length, then comparison with the current name, then a request. A
// player who enters the present name is told so, instead of hearing that it is taken.
Task<ServiceError> Authentication::CheckDisplayName(std::string displayName) {
    if (!PreValidateDisplayName(displayName)) {
        co_return ServiceError::AuthenticationDisplayNameRequirementsFailed;
    }
    if (displayName == Profile().GetPlayerDisplayName()) {
        co_return ServiceError::AuthenticationAlreadyCurrentDisplayName;
    }
    const bool isAvailable = co_await api.CheckDisplayNameAvailable(displayName);
    co_return isAvailable ? ServiceError::None : ServiceError::AuthenticationDisplayNameNotAvailable;
}

Task<std::optional<PlayFabError>> Authentication::SwitchAccount(PlayFabResult<LoginResult> login) {
    if (!login) {
        co_return login.Error;
    }
    // Must precede the linking, which is meant for the account just logged in to and not for the
    // previous one.
    SetPlayFabSession(*login.Result);
    const PlayFabOutcome link = co_await api.LinkDeviceId();
    // Empty when the linking succeeded, which callers read as success.
    co_return link.Error;
}

Task<> Authentication::FinishPromotion(std::string email, bool subscribeToNewsletter) {
    const RestResponse<> promotion = co_await registry.ServiceClient().PostAsync(Endpoints::Promote);
    // Without the server's promotion, neither the contact address nor the newsletter is touched.
    // The newsletter in turn waits for the contact address to be accepted.
    if (!promotion.Success) {
        co_return;
    }
    const PlayFabOutcome contact = co_await api.UpdateContactEmail(email);
    if (contact && subscribeToNewsletter) {
        Profile().UpdateNewsletterSubscription(true, nullptr);
    }
}

// Keeps three holders in step: the session here, the service client and the client API. Changing
// only one would mix two accounts in later requests.
void Authentication::SetPlayFabSession(const LoginResult& login) {
    currentSession.Ticket = login.SessionTicket;
    registry.ServiceClient().SetPlayFabSession(login.SessionTicket);
    api.SetPlayerId(login.PlayFabId);
}

void Authentication::WipeDevice() {
    // A default login result puts an empty ticket in place, which marks the session as logged out.
    SetPlayFabSession({});
    api.ForgetSession();
    lastGoogleAuthResult.reset();
    lastAppleAuthResult.reset();
    registry.LocalServiceStorage().SetDeviceIdSalt("");
    Profile().DeletePlayerAccountLocal();
}

IPlayerProfileManager& Authentication::Profile() const {
    if (!playerProfileManager) {
        throw std::logic_error("No profile manager has been registered");
    }
    return *playerProfileManager;
}

} // namespace vellora
