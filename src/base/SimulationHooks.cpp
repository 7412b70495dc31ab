/*
 * Holds one process-wide record of callbacks and passes each log, assertion or drawing call to its
 * slot. `Init` swaps the whole record without a lock, so it must not overlap with other calls.
 */
#include "base/SimulationHooks.h"

#include <fmt/core.h>

namespace vellora::Simulation::Global {
namespace {

Interfaces& Installed() {
    static Interfaces interfaces;
    return interfaces;
}

template <typename Slot, typename... Args>
void Forward(const Slot& slot, const Args&... args) {
    // Calling an empty std::function would throw, so an unset slot is skipped.
    if (slot) {
        slot(args...);
    }
}

} // namespace

void Init(Interfaces interfaces) {
    Installed() = std::move(interfaces);
}

void Log(std::string_view message) {
    Forward(Installed().Log, message);
}

void LogInfo(std::string_view message) {
    Forward(Installed().LogInfo, message);
}

void LogWarning(std::string_view message) {
    Forward(Installed().LogWarning, message);
}

void LogError(std::string_view message) {
    Forward(Installed().LogError, message);
}

void LogError(LogCat category, std::string_view message) {
    // Produces lines such as "PHYSICS | message"; the text is built even when no error hook is
    // set.
    LogError(fmt::format("{} | {}", ToString(category), message));
}

void Assert(bool condition) {
    Forward(Installed().AssertBool, condition);
}

void Assert(std::string_view message) {
    Forward(Installed().AssertString, message);
}

void AssertFail(std::string_view message, std::span<const std::string> arguments) {
    Forward(Installed().AssertFail, message, arguments);
}

bool AssertThat(bool condition) {
    // The first test keeps an empty slot from being called and makes the answer false, whatever
    // the condition.
    return Installed().AssertThat && Installed().AssertThat(condition);
}

void DrawLine(const DVector3& start, const DVector3& end, const DVector3& color, const F64& duration) {
    Forward(Installed().DrawLine, start, end, color, duration);
}

} // namespace vellora::Simulation::Global
