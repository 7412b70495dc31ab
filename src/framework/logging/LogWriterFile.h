#pragma once

#include "engine/platform/Clock.h"
#include "framework/logging/AsyncTextFileWriter.h"
#include "framework/logging/LogWriters.h"

namespace vellora::Korvel::Logging {

/// Writes entries to a new, time-stamped file, and clears away its own files that are older than the limit.
/// When no file can be created, that is logged and entries are dropped.
class LogWriterFile final : public LogWriterBase {
public:
    LogWriterFile(const std::filesystem::path& directoryPath, const std::string& fileName, int logFileDurationLimitDays,
                  const engine::Clock& clock);

    const std::filesystem::path& FilePath() const { return filePath; }

    void Write(engine::DateTime timestamp, LogChannel channel, LogSeverity severity, std::string_view message) override;

private:
    bool TryOpen();

    std::filesystem::path filePath;
    std::optional<AsyncTextFileWriter> asyncTextFileWriter;
};

} // namespace vellora::Korvel::Logging
