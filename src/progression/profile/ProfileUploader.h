#pragma once

#include "engine/tasks/TaskScope.h"

#include <string>

namespace vellora {

class ServiceRegistry;

/// Sends the profile's text to the back end one upload at a time, so that an older text can never land last. A text
/// goes only to the account whose profile the live one holds: the one that the device logged in to at its start, or the
/// one whose profile has since been read. A recovery logs in to another account before it reads that account's profile.
class ProfileUploader {
public:
    explicit ProfileUploader(ServiceRegistry& services);

    /// Replaces any text that is still waiting. A failure is not reported: the next save tries again.
    void Upload(std::string text);

    /// For as long as the account may hold a profile that this device has not seen, texts are dropped.
    void SetBlocked(bool blocked);

    /// The live profile now holds what the account that is logged in has stored.
    void AdoptCurrentAccount();

private:
    engine::Task<> SendWaitingTexts();
    bool IsForCurrentAccount() const;

    ServiceRegistry& services;
    std::optional<std::string> waiting;
    /// None for the account of the device's login.
    std::optional<std::string> account;
    bool isBlocked = false;
    engine::TaskHandle sending;
    engine::TaskScope tasks;
};

} // namespace vellora
