#pragma once

#include "base/SimulationHooks.h"

#include <string>
#include <vector>

namespace vellora::test {

/// Collects the errors and failed assertions that the deterministic core reports while it lives.
class HookCapture {
public:
    std::vector<std::string> Errors;
    /// A failed assertion without a message is an empty string.
    std::vector<std::string> Failures;

    HookCapture() {
        const auto check = [this](bool condition) {
            if (!condition) {
                Failures.emplace_back();
            }
            return condition;
        };
        Simulation::Global::Init({
            .LogError = [this](std::string_view message) { Errors.emplace_back(message); },
            .AssertBool = check,
            .AssertString = [this](std::string_view message) { Failures.emplace_back(message); },
            .AssertFail = [this](std::string_view message, auto) { Failures.emplace_back(message); },
            .AssertThat = check,
        });
    }
    ~HookCapture() { Simulation::Global::Init({}); }
    HookCapture(const HookCapture&) = delete;
    HookCapture& operator=(const HookCapture&) = delete;
};

} // namespace vellora::test
