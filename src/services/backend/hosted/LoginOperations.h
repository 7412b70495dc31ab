/*
 * Defines the requests that start a session and those that link another way into the current
 * account. The logins are `Access::Open`, so they go out without credentials even while someone is
 * logged in, and their `LoginResult` makes `HostedClient` replace its ticket and entity token. The
 * link requests need that ticket, so they come after a login and leave the stored session as it
 * is.
 */
#pragma once

#include "services/backend/hosted/AccountOperations.h"

// The requests that open an account, and those that add a way to open it.
namespace vellora::Hosted {

struct LoginWithAndroidDeviceID {
    static constexpr Operation Kind{"LoginWithAndroidDeviceID", Access::Open};
    using Result = LoginResult;

    std::string AndroidDeviceId;
    // Must be set for a device that may have no account yet; the default asks for an existing one.
    bool CreateAccount = false;
    // Lets the login bring account and profile along in `InfoResultPayload`, which saves a
    // `GetPlayerCombinedInfo` afterwards.
    InfoRequest InfoRequestParameters;

    void Describe(auto& json) {
        json("AndroidDeviceId", AndroidDeviceId);
        json("CreateAccount", CreateAccount);
        json("InfoRequestParameters", InfoRequestParameters);
    }
};

struct LoginWithEmailAddress {
    static constexpr Operation Kind{"LoginWithEmailAddress", Access::Open};
    using Result = LoginResult;

    std::string Email;
    std::string Password;
    InfoRequest InfoRequestParameters;

    void Describe(auto& json) {
        json("Email", Email);
        json("Password", Password);
        json("InfoRequestParameters", InfoRequestParameters);
    }
};

// Takes the user name where `LoginWithEmailAddress` takes the address. `AddUsernamePassword` is
// the request that gives an account both.
struct LoginWithPlayFab {
    static constexpr Operation Kind{"LoginWithPlayFab", Access::Open};
    using Result = LoginResult;

    std::string Username;
    std::string Password;
    InfoRequest InfoRequestParameters;

    void Describe(auto& json) {
        json("Username", Username);
        json("Password", Password);
        json("InfoRequestParameters", InfoRequestParameters);
    }
};

struct LoginWithGoogleAccount {
    static constexpr Operation Kind{"LoginWithGoogleAccount", Access::Open};
    using Result = LoginResult;

    std::string AccessToken;
    InfoRequest InfoRequestParameters;

    void Describe(auto& json) {
        json("AccessToken", AccessToken);
        json("InfoRequestParameters", InfoRequestParameters);
    }
};

struct LoginWithApple {
    static constexpr Operation Kind{"LoginWithApple", Access::Open};
    using Result = LoginResult;

    std::string IdentityToken;
    InfoRequest InfoRequestParameters;

    void Describe(auto& json) {
        json("IdentityToken", IdentityToken);
        json("InfoRequestParameters", InfoRequestParameters);
    }
};

// Changes which account the device opens from now on, not the session in use. With `ForceLink` the
// account that had the device loses this way in, which matters if it has no other.
struct LinkAndroidDeviceID {
    static constexpr Operation Kind{"LinkAndroidDeviceID", Access::Ticket};
    using Result = NoFields;

    std::string AndroidDeviceId;
    /// Takes the device from the account that has it.
    bool ForceLink = false;

    void Describe(auto& json) {
        json("AndroidDeviceId", AndroidDeviceId);
        json("ForceLink", ForceLink);
    }
};

// Has no counterpart to `ForceLink`, so it can't ask to take a Google account over from another
// player.
struct LinkGoogleAccount {
    static constexpr Operation Kind{"LinkGoogleAccount", Access::Ticket};
    using Result = NoFields;

    std::string AccessToken;

    void Describe(auto& json) { json("AccessToken", AccessToken); }
};

struct LinkApple {
    static constexpr Operation Kind{"LinkApple", Access::Ticket};
    using Result = NoFields;

    std::string IdentityToken;

    void Describe(auto& json) { json("IdentityToken", IdentityToken); }
};

} // namespace vellora::Hosted
