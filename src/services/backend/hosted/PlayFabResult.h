#pragma once

#include <optional>
#include <string>

namespace vellora {

enum class PlayFabErrorCode {
    // The client's own.
    ConnectionError = 2,
    JsonParseError = 3,
    NotConfigured = 4,

    InvalidParams = 1000,
    AccountNotFound = 1001,
    InvalidUsernameOrPassword = 1003,
    InvalidTitleId = 1004,
    EmailAddressNotAvailable = 1006,
    UsernameNotAvailable = 1009,
    AccountAlreadyLinked = 1011,
    LinkedAccountAlreadyClaimed = 1012,
    ItemNotFound = 1047,
    WrongPrice = 1053,
    NameNotAvailable = 1058,
    InsufficientFunds = 1059,
    NotAuthenticated = 1074,
    NotAuthorized = 1089,
    InvalidEmailOrPassword = 1142,
    LinkedIdentifierAlreadyClaimed = 1184,

    InvalidSignInToken = 2000,
    ItemNotForSale = 2001,
    ItemAlreadyOwned = 2002,
    LimitExceeded = 2003,
    NoUploadInProgress = 2004,
    UnknownOperation = 2005,
    /// Too many tries in too short a time; the message says how long to wait.
    TooManyAttempts = 2006,
};

struct PlayFabError {
    PlayFabErrorCode Code{};
    std::string Message;

    std::string GenerateErrorReport() const { return Message + " (" + std::to_string(static_cast<int>(Code)) + ")"; }

    void Describe(auto& json) {
        json("Code", Code);
        json("Message", Message);
    }
};

/// The answer of the hosted service. It holds exactly one of the two, and reads like a pointer to the result.
template <typename T>
struct PlayFabResult {
    std::optional<PlayFabError> Error;
    std::optional<T> Result;

    explicit operator bool() const { return Result.has_value(); }
    const T* operator->() const { return &Result.value(); }
    bool Is(PlayFabErrorCode code) const { return Error && Error->Code == code; }

    void Describe(auto& json) {
        json("Error", Error);
        json("Result", Result);
    }
};

/// A request or a result that has no fields.
struct NoFields {
    void Describe(auto&) {}
};

using PlayFabOutcome = PlayFabResult<NoFields>;

} // namespace vellora
