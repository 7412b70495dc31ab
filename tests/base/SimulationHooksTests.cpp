/*
 * Checks that errors and failed assertions reach installed hooks, and that a warning without a
 * listener does no harm.
 */
#include "support/HookCapture.h"

#include <gmock/gmock.h>

namespace vellora {
namespace {

using namespace Simulation;
using testing::ElementsAre;

TEST(SimulationHooks, ReachTheInstalledSlotsAndSkipTheEmptyOnes) {
    {
        const test::HookCapture hooks;
        Global::LogError(LogCat::PHYSICS, "no gates");
        Global::LogError(static_cast<LogCat>(24), "a category that the enumeration lacks");
        Global::Assert("a literal is a message, not a true condition");
        Global::LogWarning("nobody listens");

        EXPECT_THAT(hooks.Errors, ElementsAre("PHYSICS | no gates", "24 | a category that the enumeration lacks"));
        EXPECT_THAT(hooks.Failures, ElementsAre("a literal is a message, not a true condition"));
        EXPECT_TRUE(Global::AssertThat(true));
    }
    // The capture ended with the block above. Without a hook even a true condition yields false,
    // so callers can't take the result for the condition itself.
    EXPECT_FALSE(Global::AssertThat(true));
}

} // namespace
} // namespace vellora
