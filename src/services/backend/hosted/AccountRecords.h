/*
 * Holds the answers about accounts and logins. They are filled from JSON through `Describe`,
 * mostly as the `Result` of a request record, and some nest others: a login can bring account and
 * profile along in the same `CombinedInfo` that a separate request returns. An optional marks a
 * part that may be missing, while a missing string can't be told from an empty one.
 */
#pragma once

#include "engine/platform/DateTime.h"

#include <vector>

// What the hosted service says about accounts.
namespace vellora {

struct UserGoogleInfo {
    std::string GoogleEmail;
    std::string GoogleName;

    void Describe(auto& json) {
        json("GoogleEmail", GoogleEmail);
        json("GoogleName", GoogleName);
    }
};

struct UserAppleInfo {
    std::string AppleSubjectId;

    void Describe(auto& json) { json("AppleSubjectId", AppleSubjectId); }
};

struct UserAccountInfo {
    std::string PlayFabId;
    /// Empty until the account has an e-mail address and a password.
    std::string Username;
    // None means that no Google account is linked only when the caller asked for its own account;
    // for another account the service tells just the id.
    std::optional<UserGoogleInfo> GoogleInfo;
    std::optional<UserAppleInfo> AppleAccountInfo;

    void Describe(auto& json) {
        json("PlayFabId", PlayFabId);
        json("Username", Username);
        json("GoogleInfo", GoogleInfo);
        json("AppleAccountInfo", AppleAccountInfo);
    }
};

struct LocationModel {
    /// Two letters, or empty.
    std::string CountryCode;

    void Describe(auto& json) { json("CountryCode", CountryCode); }
};

/// Besides the id it holds only what the request asked to be shown.
struct PlayerProfileModel {
    std::string PlayerId;
    std::string DisplayName;
    std::string AvatarUrl;
    // Optional because a time has no blank value to stand for "not shown", as the empty strings
    // above do.
    std::optional<engine::DateTime> Created;
    std::optional<engine::DateTime> LastLogin;
    std::vector<LocationModel> Locations;

    void Describe(auto& json) {
        json("PlayerId", PlayerId);
        json("DisplayName", DisplayName);
        json("AvatarUrl", AvatarUrl);
        json("Created", Created);
        json("LastLogin", LastLogin);
        json("Locations", Locations);
    }
};

struct CombinedInfo {
    std::optional<UserAccountInfo> AccountInfo;
    std::optional<PlayerProfileModel> PlayerProfile;

    void Describe(auto& json) {
        json("AccountInfo", AccountInfo);
        json("PlayerProfile", PlayerProfile);
    }
};

// `HostedClient::Accept` refuses a login whose `SessionTicket` or `PlayFabId` is empty, but lets
// an empty `EntityToken` pass.
struct LoginResult {
    std::string SessionTicket;
    std::string EntityToken;
    std::string PlayFabId;
    // Filled according to the `InfoRequestParameters` of the login request.
    CombinedInfo InfoResultPayload;

    void Describe(auto& json) {
        json("SessionTicket", SessionTicket);
        json("EntityToken", EntityToken);
        json("PlayFabId", PlayFabId);
        json("InfoResultPayload", InfoResultPayload);
    }
};

struct DisplayNameResult {
    std::string DisplayName;

    void Describe(auto& json) { json("DisplayName", DisplayName); }
};

} // namespace vellora
