// The operations of `Authentication` that go through Google or Apple.

#include "engine/platform/Random.h"
#include "framework/util/StringExtensions.h"
#include "services/accounts/AccountRules.h"
#include "services/accounts/Authentication.h"
#include "services/accounts/IPlayerProfileManager.h"
#include "services/backend/ServiceRegistry.h"

#include <fmt/core.h>

namespace vellora {
namespace {

using engine::Task;

// The plain name is tried first, so at most eleven names go to the back end before the display
// name is left as it was.
constexpr int SuffixAttempts = 10;
// This must agree with the width in `AppendRandomSuffixToDisplayName`: the stem is cut by this
// much so that stem and suffix together stay within the limit.
constexpr std::size_t SuffixDigits = 4;
constexpr float LargestSuffix = 9999;

// The callers rely on this to read `signIn.User` without a check of their own.
bool HasEmail(const AppleSignInResponse& signIn) {
    return signIn.User && !StringExtensions::IsNullOrWhiteSpace(signIn.User->Email);
}

} // namespace

engine::Future<> Authentication::PromoteAccountWithGoogle(bool subscribeToNewsletter, std::stop_token cancellation,
                                                          OnFinished onFinished) {
    return Run(PromoteWithGoogle(subscribeToNewsletter, cancellation), onFinished);
}

Authentication::Flow Authentication::PromoteWithGoogle(bool subscribeToNewsletter, std::stop_token cancellation) {
    // None means a cancelled sign-in, so the flow ends with no response at all rather than with a
    // failure.
    const auto signIn = co_await google.RequestToken(cancellation);
    if (!signIn) {
        co_return std::nullopt;
    }
    // Kept before the link is tried, because a conflict ends this flow and `RecoverFromGoogle`
    // then needs the same code. A cancelled sign-in returns earlier and leaves the previous answer
    // in place.
    lastGoogleAuthResult = signIn;
    if (!signIn->Success) {
        co_return ServiceResponse::Failed(ServiceError::AuthenticationGoogleLoginFailed);
    }
    const PlayFabOutcome link = co_await api.LinkGooglePlay(signIn->Code);
    if (!link) {
        // A conflict is kept apart from other errors because it is the one case that the recovery
        // operations can resolve.
        co_return link.Is(PlayFabErrorCode::LinkedAccountAlreadyClaimed) ? ServiceResponse::Conflicted()
                                                                         : HandlePlayFabError(*link.Error);
    }
    Profile().UpdatePlayFabData();
    // The sign-in answer holds only a code, so the e-mail and name are asked of the back end. The
    // account is already linked here: if they can't be had, both steps are skipped and the
    // promotion still counts as a success.
    const auto info = co_await GetGoogleInfo();
    if (info) {
        co_await FinishPromotion(info->GoogleEmail, subscribeToNewsletter);
        co_await SetDisplayNameFromSocialPlatform(info->GoogleName);
    }
    co_return ServiceResponse::Succeeded();
}

engine::Future<> Authentication::PromoteAccountWithApple(bool subscribeToNewsletter, std::stop_token cancellation,
                                                         OnFinished onFinished) {
    return Run(PromoteWithApple(subscribeToNewsletter, cancellation), onFinished);
}

Authentication::Flow Authentication::PromoteWithApple(bool subscribeToNewsletter, std::stop_token cancellation) {
    const auto signIn = co_await apple.RequestToken(cancellation);
    if (!signIn) {
        co_return std::nullopt;
    }
    lastAppleAuthResult = signIn;
    if (!signIn->Success) {
        co_return ServiceResponse::Failed(ServiceError::AuthenticationAppleLoginFailed);
    }
    const PlayFabOutcome link = co_await api.LinkApple(signIn->Token);
    if (!link) {
        // Either code means that another account holds this Apple identity, so both become a
        // conflict.
        const bool isClaimed = link.Is(PlayFabErrorCode::LinkedIdentifierAlreadyClaimed) ||
                               link.Is(PlayFabErrorCode::LinkedAccountAlreadyClaimed);
        co_return isClaimed ? ServiceResponse::Conflicted() : HandlePlayFabError(*link.Error);
    }
    Profile().UpdatePlayFabData();
    // Apple sends the user's details only when an app is first authorised, so a later sign-in may
    // well skip this block. The name is used only if there is an e-mail too.
    if (HasEmail(*signIn)) {
        co_await FinishPromotion(signIn->User->Email, subscribeToNewsletter);
        if (const auto& name = signIn->User->Name) {
            // If one part is empty, the space left at the edge is trimmed in
            // `SetDisplayNameFromSocialPlatform`: "Ada" and "" end up as "Ada".
            co_await SetDisplayNameFromSocialPlatform(name->FirstName + " " + name->LastName);
        }
    }
    co_return ServiceResponse::Succeeded();
}

void Authentication::RecoverAndOverwriteFromGoogle(OnFinished onFinished) {
    Run(RecoverFromGoogle(), onFinished);
}

Authentication::Flow Authentication::RecoverFromGoogle() {
    // Recovery opens no browser; it depends on an answer stored by an earlier promotion.
    if (!lastGoogleAuthResult) {
        co_return ServiceResponse::Failed(ServiceError::Generic);
    }
    const auto login = co_await api.RecoverWithGooglePlay(lastGoogleAuthResult->Code);
    // The switch has to succeed before `OnPlayerRecovery`, which merges the profile of the account
    // that is open by then.
    const auto error = co_await SwitchAccount(login);
    if (error) {
        co_return HandlePlayFabError(*error);
    }
    co_await Profile().OnPlayerRecovery();
    const auto info = co_await GetGoogleInfo();
    if (info) {
        co_await FinishPromotion(info->GoogleEmail, false);
    }
    co_return ServiceResponse::Succeeded();
}

void Authentication::RecoverAndOverwriteFromApple(OnFinished onFinished) {
    Run(RecoverFromApple(), onFinished);
}

Authentication::Flow Authentication::RecoverFromApple() {
    // This is a copy because the member may be replaced by another sign-in while this flow is
    // suspended; the token and the e-mail used below then still belong together.
    const std::optional<AppleSignInResponse> signIn = lastAppleAuthResult;
    if (!signIn) {
        co_return ServiceResponse::Failed(ServiceError::Generic);
    }
    const auto login = co_await api.RecoverWithApple(signIn->Token);
    const auto error = co_await SwitchAccount(login);
    if (error) {
        co_return HandlePlayFabError(*error);
    }
    co_await Profile().OnPlayerRecovery();
    if (HasEmail(*signIn)) {
        co_await FinishPromotion(signIn->User->Email, false);
    }
    co_return ServiceResponse::Succeeded();
}

void Authentication::AuthCallback(std::string_view type, std::string_view) {
    // The Apple sign-in relies on its polling alone.
    if (type == "google") {
        // This only shortens the wait between polls. The answer itself is still read from the user
        // data.
        google.Callback();
    }
}

Task<std::optional<UserGoogleInfo>> Authentication::GetGoogleInfo() {
    const auto info = co_await api.GetCombinedUserInfo();
    co_return info && info->AccountInfo ? info->AccountInfo->GoogleInfo : std::nullopt;
}

Task<> Authentication::SetDisplayNameFromSocialPlatform(std::string platformName) {
    using AccountRules::DisplayNameMaxLength;
    const std::string name(AccountRules::FirstCharacters(StringExtensions::Trim(platformName), DisplayNameMaxLength));
    // A short name stays whole. The stem is a view, so `name` has to live as long as the loop
    // below.
    const std::string_view stem = AccountRules::FirstCharacters(name, DisplayNameMaxLength - SuffixDigits);
    bool isSet = co_await TrySetDisplayName(name);
    // Any error leads to another try, since `TrySetDisplayName` tells only whether there was one.
    for (int attempt = 0; attempt < SuffixAttempts && !isSet; ++attempt) {
        isSet = co_await TrySetDisplayName(AppendRandomSuffixToDisplayName(stem));
    }
}

Task<bool> Authentication::TrySetDisplayName(std::string name) {
    const auto change = co_await api.ChangeDisplayName(name);
    // The profile takes the name that the back end answered with, not the one that was asked for.
    if (change) {
        Profile().SetPlayerDisplayName(change->DisplayName);
    }
    co_return !change.Error;
}

// Zeros fill the suffix up to four digits: for "Max" and a draw of 0.01, 99.99 is cut to 99 and
// the result is "Max0099".
std::string Authentication::AppendRandomSuffixToDisplayName(std::string_view name) const {
    return fmt::format("{}{:04}", name, static_cast<int>(registry.Environment().Random.Value() * LargestSuffix));
}

} // namespace vellora
