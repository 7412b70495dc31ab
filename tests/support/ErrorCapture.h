#pragma once

#include "base/Console.h"

#include <string>
#include <vector>

namespace vellora::test {

/// Collects the error and exception lines written to the console while it lives.
class ErrorCapture {
public:
    const std::vector<std::string>& Lines() const { return lines; }
    void Clear() { lines.clear(); }

private:
    std::vector<std::string> lines;
    Console::Listener listener{[this](Console::Level level, std::string_view line) {
        if (level >= Console::Level::Error) {
            lines.emplace_back(line);
        }
    }};
};

} // namespace vellora::test
