/*
 * Drives the game's online side frame by frame for tests. The starts and the waits all end in
 * RunUntil, which steps a frame or, while a transfer is busy, sleeps briefly and advances the
 * world by nothing.
 */
#include "online/TestDevice.h"

#include "engine/net/HttpClient.h"
#include "support/TestFolders.h"

#include <thread>

namespace vellora::test {
namespace {

const engine::StringTable& ShippedStrings() {
    // Loaded once per process and shared by all devices, since the strings do not change between
    // tests.
    static const auto strings = engine::StringTable::LoadFolder(InstalledDataFolder() / "content" / "strings" / "UI");
    return strings;
}

} // namespace

TestDevice::TestDevice(const std::filesystem::path& home, const std::string& servicesUrl)
    : Folders(engine::Folders::Under(home, InstalledDataFolder())), Preferences(Folders.Settings / "preferences"),
      Localization(ShippedStrings()), Device{.UniqueIdentifier = "test-device",
                                             .IsInternetReachable = [] { return true; }},
      Services({World.GetScheduler(), Preferences, Folders, WriteFailures, Localization, Random, Device,
                [this](const std::string& url) { OpenedUrls.push_back(url); }},
               Systems, Systems.Config) {
    // Services is built from Systems, so the pointer back can be set no earlier than here.
    Systems.Services = &Services;
    Systems.Config.ServiceDiscoveryEndpoint.SetValue(servicesUrl);
    Systems.UpdatePhases();
}

TestDevice::~TestDevice() {
    // Runs before the members are destroyed, so what lives in the world goes while the services
    // still exist.
    World.Clear();
}

void TestDevice::Start(IStartupComponent& component) {
    component.Initialize();
    if (!RunUntil([&component] { return component.IsReady(); })) {
        throw std::runtime_error("A start-up component did not become ready");
    }
}

void TestDevice::Start() {
    Start(Services);
    Settle();
}

bool TestDevice::RunUntil(const std::function<bool()>& condition, double seconds) {
    // Frames of zero length do not bring this end closer, so a request that never ends is not cut
    // off by it.
    const double end = World.GetTime().RealNow + seconds;
    while (!condition()) {
        if (World.GetTime().RealNow >= end) {
            return false;
        }
        if (IsWaitingForNetwork()) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            World.Advance(0);
        } else {
            Step();
        }
    }
    return true;
}

void TestDevice::RunFor(double seconds) {
    RunUntil([] { return false; }, seconds);
}

void TestDevice::Settle() {
    RunUntil([this] { return !IsWaitingForNetwork(); });
}

void TestDevice::Step() {
    World.Advance();
    Systems.UpdatePhases();
}

bool TestDevice::IsWaitingForNetwork() {
    return Registry().HasServiceBackend() && Registry().Http().IsBusy();
}

} // namespace vellora::test
