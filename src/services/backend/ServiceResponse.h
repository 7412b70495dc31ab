#pragma once

#include "services/backend/hosted/PlayFabResult.h"

namespace vellora {

enum class ServiceError {
    None,
    Generic,
    InventoryInsufficientShards,
    InventoryPurchaseFailed,
    InventoryPurchaseOffline,
    AuthenticationDisplayNameRequirementsFailed,
    AuthenticationDisplayNameNotAvailable,
    AuthenticationEmailInvalid,
    AuthenticationGoogleLoginFailed,
    AuthenticationAppleLoginFailed,
    AuthenticationPasswordRequirementsFailed,
    AuthenticationAccountDeletionFailed,
    AuthenticationPolicyAgreementFailed,
    AuthenticationAlreadyCurrentDisplayName,
    PlayFabInvalidParams,
    PlayFabEmailAddressNotAvailable,
    PlayFabAccountNotFound,
    PlayFabInvalidEmailOrPassword,
};

/// A Google or Apple identity belongs to another account, which the player may recover instead.
struct UserConflictResponse {
    /// Empty: the service does not tell it.
    std::string ExistingUserName;

    bool operator==(const UserConflictResponse&) const = default;
};

/// How an account operation ended.
struct ServiceResponse {
    static ServiceResponse Succeeded() { return {.Success = true}; }
    static ServiceResponse Failed(ServiceError error) { return {.ErrorCode = error}; }
    static ServiceResponse Conflicted() { return {.Conflict = UserConflictResponse{}}; }

    bool operator==(const ServiceResponse&) const = default;

    bool Success = false;
    /// `None` after a success, and also for a conflict.
    ServiceError ErrorCode = ServiceError::None;
    std::optional<UserConflictResponse> Conflict;
};

namespace PlayFabErrorTranslator {

constexpr ServiceError Translate(PlayFabErrorCode errorCode) {
    switch (errorCode) {
        case PlayFabErrorCode::InvalidParams: return ServiceError::PlayFabInvalidParams;
        case PlayFabErrorCode::AccountNotFound: return ServiceError::PlayFabAccountNotFound;
        case PlayFabErrorCode::EmailAddressNotAvailable: return ServiceError::PlayFabEmailAddressNotAvailable;
        case PlayFabErrorCode::InvalidEmailOrPassword: return ServiceError::PlayFabInvalidEmailOrPassword;
        default: return ServiceError::Generic;
    }
}

} // namespace PlayFabErrorTranslator
} // namespace vellora
