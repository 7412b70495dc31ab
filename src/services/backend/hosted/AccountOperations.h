/*
 * Defines the request bodies that read and change an account. `HostedClient::Call` turns such a
 * record into JSON through `Describe`, adds the name in `Kind` to the address, picks the
 * credential header from the access in `Kind`, and reads the answer as `Result`. The requests here
 * need a session ticket, so a login must have succeeded first. The JSON and operation names are a
 * contract with the service and can't be changed on this side alone.
 */
#pragma once

#include "services/backend/hosted/AccountRecords.h"
#include "services/backend/hosted/Operation.h"
#include "services/backend/hosted/PlayFabResult.h"

// The requests that read and change an account.
namespace vellora::Hosted {

// Chooses what a returned `PlayerProfileModel` holds. With the flags left false that is the id
// alone: unless `ShowDisplayName` is set, for example, `DisplayName` stays empty even for a player
// who has a name.
struct ProfileViewConstraints {
    bool ShowAvatarUrl = false;
    bool ShowCreated = false;
    bool ShowDisplayName = false;
    bool ShowLastLogin = false;
    bool ShowLocations = false;

    void Describe(auto& json) {
        json("ShowAvatarUrl", ShowAvatarUrl);
        json("ShowCreated", ShowCreated);
        json("ShowDisplayName", ShowDisplayName);
        json("ShowLastLogin", ShowLastLogin);
        json("ShowLocations", ShowLocations);
    }
};

struct InfoRequest {
    bool GetUserAccountInfo = false;
    bool GetPlayerProfile = false;
    // Matters together with `GetPlayerProfile`: it selects the fields of
    // `CombinedInfo::PlayerProfile`, not those of the account info.
    ProfileViewConstraints ProfileConstraints;

    void Describe(auto& json) {
        json("GetUserAccountInfo", GetUserAccountInfo);
        json("GetPlayerProfile", GetPlayerProfile);
        json("ProfileConstraints", ProfileConstraints);
    }
};

// `NoFields` doesn't mean that the answer is ignored: `HostedClient::Exchange` reports an error
// when no `Result` could be read, even if the status is a success.
struct AddUsernamePassword {
    static constexpr Operation Kind{"AddUsernamePassword", Access::Ticket};
    using Result = NoFields;

    std::string Username;
    std::string Email;
    std::string Password;

    void Describe(auto& json) {
        json("Username", Username);
        json("Email", Email);
        json("Password", Password);
    }
};

struct UpdateUserTitleDisplayName {
    static constexpr Operation Kind{"UpdateUserTitleDisplayName", Access::Ticket};
    using Result = DisplayNameResult;

    std::string DisplayName;

    void Describe(auto& json) { json("DisplayName", DisplayName); }
};

struct AddOrUpdateContactEmail {
    static constexpr Operation Kind{"AddOrUpdateContactEmail", Access::Ticket};
    using Result = NoFields;

    std::string EmailAddress;

    void Describe(auto& json) { json("EmailAddress", EmailAddress); }
};

struct SendAccountRecoveryEmail {
    static constexpr Operation Kind{"SendAccountRecoveryEmail", Access::Ticket};
    using Result = NoFields;

    std::string Email;
    // Travels in the body although the address names the title too; `HostedClient::TitleId` has
    // the value.
    std::string TitleId;

    void Describe(auto& json) {
        json("Email", Email);
        json("TitleId", TitleId);
    }
};

struct GetAccountInfo {
    static constexpr Operation Kind{"GetAccountInfo", Access::Ticket};
    using Result = UserAccountInfo;

    /// None asks for the caller's account. Of another account only the id is told.
    std::optional<std::string> TitleDisplayName;

    void Describe(auto& json) { json("TitleDisplayName", TitleDisplayName); }
};

struct GetPlayerProfile {
    static constexpr Operation Kind{"GetPlayerProfile", Access::Ticket};
    using Result = PlayerProfileModel;

    std::string PlayFabId;
    ProfileViewConstraints ProfileConstraints;

    void Describe(auto& json) {
        json("PlayFabId", PlayFabId);
        json("ProfileConstraints", ProfileConstraints);
    }
};

// Gets account and profile in one exchange instead of two. A flag left false in
// `InfoRequestParameters` asks for nothing, so test the optionals of `CombinedInfo` before use.
struct GetPlayerCombinedInfo {
    static constexpr Operation Kind{"GetPlayerCombinedInfo", Access::Ticket};
    using Result = CombinedInfo;

    std::string PlayFabId;
    InfoRequest InfoRequestParameters;

    void Describe(auto& json) {
        json("PlayFabId", PlayFabId);
        json("InfoRequestParameters", InfoRequestParameters);
    }
};

struct AndroidDevicePushNotificationRegistration {
    static constexpr Operation Kind{"AndroidDevicePushNotificationRegistration", Access::Ticket};
    using Result = NoFields;

    std::string DeviceToken;
    bool SendPushNotificationConfirmation = false;
    std::string ConfirmationMessage;

    void Describe(auto& json) {
        json("DeviceToken", DeviceToken);
        json("SendPushNotificationConfirmation", SendPushNotificationConfirmation);
        json("ConfirmationMessage", ConfirmationMessage);
    }
};

} // namespace vellora::Hosted
