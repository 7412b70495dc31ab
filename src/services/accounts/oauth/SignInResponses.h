#pragma once

#include "services/backend/hosted/HostedKeys.h"
#include "services/backend/rest/RestRecords.h"

// What the service leaves in the player's user data when the browser comes back from a provider.
namespace vellora {

struct BaseSignInResponse : BackendResponse {
    /// The value that the sign-in was started with.
    std::string State;

    void Describe(auto& json) {
        BackendResponse::Describe(json);
        json("state", State);
    }
};

struct GoogleSignInResponse : BaseSignInResponse {
    static constexpr const char* PendingAuthKey = HostedKeys::PendingAuthGoogle;

    std::string Code;

    void Describe(auto& json) {
        BaseSignInResponse::Describe(json);
        json("code", Code);
    }
};

struct AppleSignInResponse : BaseSignInResponse {
    static constexpr const char* PendingAuthKey = HostedKeys::PendingAuthApple;

    struct UserName {
        std::string FirstName;
        std::string LastName;

        void Describe(auto& json) {
            json("firstName", FirstName);
            json("lastName", LastName);
        }
    };

    struct UserData {
        std::optional<UserName> Name;
        std::string Email;

        void Describe(auto& json) {
            json("name", Name);
            json("email", Email);
        }
    };

    std::string Token;
    std::optional<UserData> User;

    void Describe(auto& json) {
        BaseSignInResponse::Describe(json);
        json("token", Token);
        json("user", User);
    }
};

} // namespace vellora
