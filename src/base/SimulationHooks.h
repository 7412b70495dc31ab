#pragma once

#include "base/LogCat.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace vellora {
struct F64;
struct DVector3;
} // namespace vellora

namespace vellora::Simulation {

/// The deterministic core's only way out: it logs, asserts and draws through these. Any slot may stay empty.
struct Interfaces {
    std::function<void(std::string_view message)> Log;
    std::function<void(std::string_view message)> LogError;
    std::function<void(std::string_view message)> LogWarning;
    std::function<void(std::string_view message)> LogInfo;
    std::function<void(bool condition)> AssertBool;
    std::function<void(std::string_view message)> AssertString;
    std::function<void(std::string_view message, std::span<const std::string> arguments)> AssertFail;
    std::function<bool(bool condition)> AssertThat;
    /// The colour is red, green, blue; the duration is in seconds.
    std::function<void(const DVector3& start, const DVector3& end, const DVector3& color, const F64& duration)>
        DrawLine;
};

/// Each call goes to its slot of the installed record, and does nothing when the slot is empty. None of them can change
/// a simulation's result.
namespace Global {

/// Replaces the installed record; `Init({})` removes it. Call it while no other thread uses the core.
void Init(Interfaces interfaces);

void Log(std::string_view message);
void LogInfo(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
void LogError(LogCat category, std::string_view message);

// Below the level of an error, messages with a category are discarded: they come from inside the step.
inline void Log(LogCat, std::string_view) {}
inline void LogInfo(LogCat, std::string_view) {}
inline void LogWarning(LogCat, std::string_view) {}

void Assert(bool condition);
void Assert(std::string_view message);
/// Keeps a literal from being taken for a condition.
inline void Assert(const char* message) {
    Assert(std::string_view(message));
}
void AssertFail(std::string_view message, std::span<const std::string> arguments = {});
/// The hook's answer; false without a hook.
bool AssertThat(bool condition);

void DrawLine(const DVector3& start, const DVector3& end, const DVector3& color, const F64& duration);

} // namespace Global
} // namespace vellora::Simulation
