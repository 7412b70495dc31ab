/*
 * Formats log entries and delivers them to the console or to a changeable list of writers. The
 * composite copies its list under the mutex and calls filters and writers from the copy, so they
 * may add or remove writers without a deadlock. The copy shares ownership, so a writer removed
 * meanwhile stays alive until the entry is through.
 */
#include "framework/logging/LogWriters.h"

#include "base/Console.h"

#include <array>

namespace vellora::Korvel::Logging {

std::string LogWriterBase::GetHeader(engine::DateTime timestamp, LogChannel channel, LogSeverity severity) {
    // The severity's number is the index into this array, so the two must keep the same order; a
    // number past the end makes at() throw std::out_of_range.
    static constexpr std::array Names{"ALL", "VERBOSE", "INFO", "WARNING", "ERROR", "ASSERT", "EXCEPTION"};
    return fmt::format("{} [{}] [{}] ", engine::FormatDateTime(timestamp, "yyyy-MM-dd HH:mm:ss.fff"),
                       Names.at(static_cast<std::size_t>(severity)), channel.Name);
}

std::string LogWriterBase::CreateMessage(engine::DateTime timestamp, LogChannel channel, LogSeverity severity,
                                         std::string_view message, bool withLineBreak) {
    return fmt::format("{}{}{}", GetHeader(timestamp, channel, severity), message, withLineBreak ? "\n" : "");
}

void LogWriterHost::Write(engine::DateTime timestamp, LogChannel channel, LogSeverity severity,
                          std::string_view message) {
    // The console ends the line itself.
    const std::string line = CreateMessage(timestamp, channel, severity, message, false);
    switch (severity) {
        case LogSeverity::VERBOSE:
        case LogSeverity::INFO: Console::Write(Console::Level::Info, line); break;
        case LogSeverity::WARNING: Console::Write(Console::Level::Warning, line); break;
        case LogSeverity::ERROR:
        case LogSeverity::EXCEPTION: Console::Write(Console::Level::Error, line); break;
        case LogSeverity::ALL:
        case LogSeverity::ASSERT: break;
    }
}

void LogWriterComposite::AddLogWriter(std::shared_ptr<LogWriterBase> writer, FilterFunc filter) {
    const std::lock_guard lock(mutex);
    entries.push_back({std::move(filter), std::move(writer)});
}

// Writers are matched by address and one entry goes per call, so a writer added twice needs two
// removals. A Write already under way may still reach it afterwards.
void LogWriterComposite::RemoveLogWriter(const LogWriterBase& writer) {
    const std::lock_guard lock(mutex);
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const LogWriterEntry& entry) { return entry.Writer.get() == &writer; });
    if (found != entries.end()) {
        entries.erase(found);
    }
}

void LogWriterComposite::Dispose() {
    const std::lock_guard lock(mutex);
    entries.clear();
}

void LogWriterComposite::Write(engine::DateTime timestamp, LogChannel channel, LogSeverity severity,
                               std::string_view message) {
    for (const LogWriterEntry& entry : Snapshot()) {
        // An empty filter lets everything through; calling an empty std::function would throw.
        if (!entry.Filter || entry.Filter(channel, severity)) {
            entry.Writer->Write(timestamp, channel, severity, message);
        }
    }
}

std::vector<LogWriterComposite::LogWriterEntry> LogWriterComposite::Snapshot() const {
    const std::lock_guard lock(mutex);
    return entries;
}

} // namespace vellora::Korvel::Logging
