#pragma once

#include "base/Console.h"
#include "framework/logging/LogWriters.h"

#include <atomic>

namespace vellora::Korvel::Logging {

/// Stamps entries with the time and hands them to its writers. `Korvel::Log` holds the game's one instance.
class Log {
public:
    Log() = default;
    explicit Log(std::shared_ptr<LogWriterBase> defaultWriter);

    void Verbose(LogChannel channel, std::string_view message) { Write(channel, LogSeverity::VERBOSE, message); }
    void Info(LogChannel channel, std::string_view message) { Write(channel, LogSeverity::INFO, message); }
    void Warn(LogChannel channel, std::string_view message) { Write(channel, LogSeverity::WARNING, message); }
    void Error(LogChannel channel, std::string_view message) { Write(channel, LogSeverity::ERROR, message); }
    void Assert(LogChannel channel, std::string_view message) { Write(channel, LogSeverity::ASSERT, message); }
    void Exception(LogChannel channel, std::string_view message) { Write(channel, LogSeverity::EXCEPTION, message); }
    void Write(LogChannel channel, LogSeverity severity, std::string_view message);

    bool ShouldPrintLogOutput(LogChannel, LogSeverity severity) const { return severity >= LowestAllowedLogLevel; }

    /// While the result lives, the console's warnings, errors and exceptions become entries of the channel "Host".
    [[nodiscard]] Console::Listener CaptureHostLog();

    LogWriterComposite LogWriter;
    std::atomic<LogSeverity> LowestAllowedLogLevel = LogSeverity::INFO;

private:
    LogWriterBase& GetLogWriter();
    void HostLogCallback(Console::Level level, std::string_view message);

    LogWriterHost FallbackWriter;
};

namespace Text {

/// The calling function, for a log message.
inline std::string_view ThisMember(const char* caller = __builtin_FUNCTION()) {
    return caller;
}

} // namespace Text
} // namespace vellora::Korvel::Logging
