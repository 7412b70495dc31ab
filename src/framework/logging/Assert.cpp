#include "framework/logging/Assert.h"

#include "base/Console.h"

namespace vellora::Assert {

void Fail(std::string_view message) {
    if constexpr (!VELLORA_RETAIL) {
        Korvel::Log::Assert(LogChannel::Default, message);
        // The log's console writer passes no assertions on.
        Console::Warning("Assertion: {}", message);
    }
}

} // namespace vellora::Assert
