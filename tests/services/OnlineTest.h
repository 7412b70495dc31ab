#pragma once

#include "online/TestDevice.h"
#include "online/TestServer.h"
#include "support/ErrorCapture.h"

#include <gmock/gmock.h>

namespace vellora::test {

/// A server, and the homes of the devices that talk to it.
class OnlineTest : public testing::Test {
protected:
    std::filesystem::path Home(std::string_view device = "first") const { return homes.Path() / device; }

    static bool IsAt(const TestDevice& device, GamePhase phase) { return device.Systems.IsCurrentPhase(phase); }

    TemporaryFolder homes;
    engine::ManualClock clock;
    TestServer server{&clock};
};

} // namespace vellora::test
