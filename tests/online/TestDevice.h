#pragma once

#include "base/WriteFailures.h"
#include "engine/localization/Localization.h"
#include "engine/platform/Device.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Random.h"
#include "engine/scene/World.h"
#include "framework/Systems.h"
#include "services/Services.h"

namespace vellora::test {

/// One run of the game's online side, without a window. A second one on the same home is that device's next start;
/// one on another home is another device.
///
/// Game time stands still while a request is under way, so what a test sees does not depend on the machine's speed.
class TestDevice {
public:
    /// Nothing runs yet: change the configuration, then call `Start`.
    TestDevice(const std::filesystem::path& home, const std::string& servicesUrl);
    ~TestDevice();

    /// Initialises the component and runs until it is ready. Throws when that takes a minute of game time.
    void Start(IStartupComponent& component);
    /// Starts the services, and lets the requests that follow the login end.
    void Start();

    /// Runs frames until the condition holds; false when that much game time passes first.
    bool RunUntil(const std::function<bool()>& condition, double seconds = 60);
    void RunFor(double seconds);
    /// Runs until no request is under way. A request that the server holds would keep it waiting.
    void Settle();
    /// One frame, even while a request is under way.
    void Step();

    /// Runs the task to its end and gives its result.
    template <typename T>
    auto Await(engine::Task<T> task) {
        engine::TaskScope scope(World.GetScheduler());
        const auto future = scope.Spawn(std::move(task));
        RunUntil([&future] { return future.IsDone(); });
        return future.Result();
    }

    ServiceRegistry& Registry() { return Services.Registry(); }
    IServiceBackend& Backend() { return Services.Backend(); }
    IPlayFabClientApi& Api() { return Registry().PlayFabClientApi(); }
    std::string PlayerId() { return Api().PlayerId(); }

    engine::World World;
    engine::Folders Folders;
    engine::Preferences Preferences;
    vellora::WriteFailures WriteFailures;
    engine::Localization Localization;
    engine::Random Random;
    engine::Device Device;
    vellora::Systems Systems;
    /// What the game has asked the browser to open.
    std::vector<std::string> OpenedUrls;
    vellora::Services Services;

private:
    bool IsWaitingForNetwork();
};

} // namespace vellora::test
