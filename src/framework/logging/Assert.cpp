#include "framework/logging/Assert.h"

#include "base/Console.h"

#include <atomic>

namespace vellora::Assert {
namespace {

std::atomic<Korvel::Logging::Log*> logHandler = nullptr;

} // namespace

void SetAssertLogHandler(Korvel::Logging::Log* log) {
    logHandler = log;
}

void Fail(std::string_view message) {
    if constexpr (!VELLORA_RETAIL) {
        Korvel::Logging::Log* log = logHandler;
        Korvel::Log::Assert(log ? *log : Korvel::Log::Instance(), LogChannel::Default, message);
        // The log's console writer passes no assertions on.
        Console::Warning("Assertion: {}", message);
    }
}

} // namespace vellora::Assert
