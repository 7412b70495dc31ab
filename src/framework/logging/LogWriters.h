#pragma once

#include "engine/platform/DateTime.h"
#include "framework/logging/Log.h"

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace vellora::Korvel::Logging {

/// A destination of log entries. `Write` may be called from several threads at once.
class LogWriterBase {
public:
    virtual ~LogWriterBase() = default;

    virtual void Write(engine::DateTime timestamp, LogChannel channel, LogSeverity severity,
                       std::string_view message) = 0;

    static std::string GetHeader(engine::DateTime timestamp, LogChannel channel, LogSeverity severity);
    static std::string CreateMessage(engine::DateTime timestamp, LogChannel channel, LogSeverity severity,
                                     std::string_view message, bool withLineBreak = true);
};

/// Writes to the console. Assertions are not passed on.
class LogWriterHost final : public LogWriterBase {
public:
    void Write(engine::DateTime timestamp, LogChannel channel, LogSeverity severity, std::string_view message) override;
};

/// Hands each entry to every writer whose filter lets it through, in the order they were added.
class LogWriterComposite final : public LogWriterBase {
public:
    using FilterFunc = std::function<bool(LogChannel, LogSeverity)>;

    void AddLogWriter(std::shared_ptr<LogWriterBase> writer, FilterFunc filter = {});
    void RemoveLogWriter(const LogWriterBase& writer);
    bool HasAnyWriters() const { return !Snapshot().empty(); }
    /// Lets go of every writer.
    void Dispose();

    void Write(engine::DateTime timestamp, LogChannel channel, LogSeverity severity, std::string_view message) override;

private:
    struct LogWriterEntry {
        FilterFunc Filter;
        std::shared_ptr<LogWriterBase> Writer;
    };

    /// Writers run outside the lock: the console calls back into the log while it holds its own.
    std::vector<LogWriterEntry> Snapshot() const;

    mutable std::mutex mutex;
    std::vector<LogWriterEntry> entries;
};

} // namespace vellora::Korvel::Logging
