#pragma once

#include "engine/tasks/Task.h"

#include <functional>
#include <string>

namespace vellora {

/// What the account operations need of the profile's owner. Only `OnPlayerRecovery` is waited for.
class IPlayerProfileManager {
public:
    virtual ~IPlayerProfileManager() = default;

    virtual void SetPlayerDisplayName(std::string name) = 0;
    /// Refreshes the profile's account information from the back end.
    virtual void UpdatePlayFabData() = 0;
    virtual std::string GetPlayerDisplayName() const = 0;
    /// Wipes everything that the device holds of the player.
    virtual void DeletePlayerAccountLocal() = 0;
    virtual bool IsPlayerPromoted() const = 0;
    /// Merges the profile of the account that has just been opened into the live one.
    virtual engine::Task<> OnPlayerRecovery() = 0;
    /// `callback` may be empty; it hears whether the change was made.
    virtual void UpdateNewsletterSubscription(bool subscribed, std::function<void(bool)> callback) = 0;
    virtual void DeleteNewsletterAccount() = 0;
};

} // namespace vellora
