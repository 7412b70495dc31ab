#pragma once

#include "engine/assets/Assets.h"
#include "engine/platform/Clock.h"
#include "online/TestDevice.h"
#include "online/TestServer.h"
#include "progression/ProgressionManagers.h"
#include "progression/customization/ItemAssets.h"

#include <gmock/gmock.h>

namespace vellora::test {

/// One run of the game's services and progression managers, with the shipped items and seasons.
struct ProgressionDevice : TestDevice {
    ProgressionDevice(const std::filesystem::path& home, const TestServer& server, const engine::Clock& clock)
        : TestDevice(home, server.Url()), Managers(Systems, Registry(), Assets, Localization, clock) {
        World.Provide(Assets);
        RegisterItems(Assets, ItemRecord::ReadAll(Folders.Content()));
    }
    ~ProgressionDevice() { World.Clear(); }

    /// The whole start-up, and the requests that it leaves running.
    void Launch() {
        Start();
        Start(Profiles);
        Start(Managers.GameData);
        Start(Inventory);
        Start(Seasons);
        Settle();
    }

    /// After an offline start, until the server has been found and the player is logged in.
    void Reconnect() {
        ASSERT_TRUE(RunUntil([this] { return Api().IsConnected(); }));
        Settle();
    }

    template <typename T>
    T Await(engine::Future<T> future) {
        RunUntil([&future] { return future.IsDone(); });
        return future.Result();
    }

    PlayerProfile& Profile() { return Profiles.Profile(); }

    engine::Assets Assets{World.GetScheduler()};
    ProgressionManagers Managers;
    PlayerProfileManager& Profiles = Managers.Profiles;
    InventoryManager& Inventory = Managers.Inventory;
    SeasonManager& Seasons = Managers.Seasons;
};

/// A server and one device, on one clock.
class ProgressionTest : public testing::Test {
protected:
    /// Ends the device's run and prepares the next, without starting it.
    ProgressionDevice& Restart() {
        device.reset();
        return *(device = std::make_unique<ProgressionDevice>(home.Path(), server, clock));
    }

    ProgressionDevice& Relaunch() {
        Restart().Launch();
        return *device;
    }

    /// The server stays down until the test starts it.
    ProgressionDevice& RelaunchOffline() {
        server.Stop();
        return Relaunch();
    }

    TemporaryFolder home;
    engine::ManualClock clock;
    TestServer server{&clock};
    std::unique_ptr<ProgressionDevice> device;
};

} // namespace vellora::test
