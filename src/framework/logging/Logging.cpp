/*
 * Sends log entries to the registered writers, or to the console when there are none, and turns
 * captured console output into entries, with a per-thread guard to keep the two from feeding each
 * other.
 */
#include "framework/logging/Logging.h"

#include "engine/platform/Clock.h"

namespace vellora::Korvel::Logging {
namespace {

/// Marks the thread as writing an entry, so that the log does not capture its own console output.
class EchoGuard {
public:
    EchoGuard() { ++depth; }
    ~EchoGuard() { --depth; }
    static bool IsActive() { return depth > 0; }

private:
    // A count rather than a flag, so that a nested entry doesn't lift the outer guard. Console
    // output of other threads is still captured.
    static inline thread_local int depth = 0;
};

} // namespace

// The filter holds this, so the log must stay at its address. It reads LowestAllowedLogLevel for
// each entry, so a change counts at once.
Log::Log(std::shared_ptr<LogWriterBase> defaultWriter) {
    LogWriter.AddLogWriter(std::move(defaultWriter), std::bind_front(&Log::ShouldPrintLogOutput, this));
}

void Log::Write(LogChannel channel, LogSeverity severity, std::string_view message) {
    const EchoGuard guard;
    GetLogWriter().Write(engine::SystemClock().UtcNow(), channel, severity, message);
}

Console::Listener Log::CaptureHostLog() {
    return Console::Listener(std::bind_front(&Log::HostLogCallback, this));
}

LogWriterBase& Log::GetLogWriter() {
    return LogWriter.HasAnyWriters() ? static_cast<LogWriterBase&>(LogWriter) : FallbackWriter;
}

void Log::HostLogCallback(Console::Level level, std::string_view message) {
    if (EchoGuard::IsActive()) {
        return;
    }
    switch (level) {
        case Console::Level::Info: break;
        case Console::Level::Warning: Warn(LogChannel::Host, message); break;
        case Console::Level::Error: Error(LogChannel::Host, message); break;
        case Console::Level::Exception: Exception(LogChannel::Host, message); break;
    }
}

} // namespace vellora::Korvel::Logging
