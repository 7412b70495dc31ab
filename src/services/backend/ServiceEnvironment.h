#pragma once

#include <functional>
#include <string>

namespace vellora {

class WriteFailures;

namespace engine {
class Localization;
class Preferences;
class Random;
class Scheduler;
struct Device;
struct Folders;
} // namespace engine

/// What the online services need of the engine. All of it must outlive them.
struct ServiceEnvironment {
    engine::Scheduler& Scheduler;
    engine::Preferences& Preferences;
    const engine::Folders& Folders;
    /// Where the saves to the device report a write that failed.
    vellora::WriteFailures& WriteFailures;
    const engine::Localization& Localization;
    engine::Random& Random;
    const engine::Device& Device;
    /// Opens a page in the system's browser.
    std::function<void(const std::string&)> OpenUrl;
};

} // namespace vellora
