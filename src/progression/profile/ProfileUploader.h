#pragma once

#include "engine/tasks/TaskScope.h"

#include <string>

namespace vellora {

class ServiceRegistry;

/// Sends the profile's text to the back end one upload at a time, so that an older text can never land last.
class ProfileUploader {
public:
    explicit ProfileUploader(ServiceRegistry& services);

    /// Replaces any text that is still waiting. A failure is not reported: the next save tries again.
    void Upload(std::string text);

    /// For as long as the account may hold a profile that this device has not seen, texts are dropped.
    void SetBlocked(bool blocked);

private:
    engine::Task<> SendWaitingTexts();

    ServiceRegistry& services;
    std::optional<std::string> waiting;
    bool isBlocked = false;
    engine::TaskHandle sending;
    engine::TaskScope tasks;
};

} // namespace vellora
