#pragma once

#include "engine/platform/DateTime.h"
#include "engine/tasks/Task.h"

namespace vellora {

/// A text that the service did not give is empty.
struct PlayerAccountInfoResponse {
    std::string Id;
    /// The player's own choice, or else the default name.
    std::string DisplayName;
    std::string AvatarUrl;
    std::optional<engine::DateTime> Created;
    std::optional<engine::DateTime> LastLogin;
    /// The account can be opened from another device.
    bool IsPromoted = false;
    /// A two-letter country code.
    std::string Location;
};

struct ProfileRead {
    /// None when nothing is stored, or when the read failed.
    std::optional<std::string> Text;
    /// The account may hold a profile that could not be fetched, so it must not be overwritten.
    bool ReadFailed = false;
};

/// The player's account information, stored profile and newsletter subscription. While the back end is offline the
/// write and the newsletter calls give false at once.
class IPlayerSynchronization {
public:
    virtual ~IPlayerSynchronization() = default;

    /// None on error.
    virtual engine::Task<std::optional<PlayerAccountInfoResponse>> GetPlayerAccountInfo() = 0;
    virtual engine::Task<ProfileRead> GetPlayerProfileObject(std::string key) = 0;
    virtual engine::Task<bool> UpdatePlayerProfileObject(std::string key, std::string playerProfile) = 0;

    virtual engine::Task<bool> GetNewsletterSubscription() = 0;
    virtual engine::Task<bool> SubscribeToNewsletter() = 0;
    virtual engine::Task<bool> UnsubscribeFromNewsletter() = 0;
    virtual engine::Task<bool> DeleteNewsletterAccount() = 0;
};

} // namespace vellora
