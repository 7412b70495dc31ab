/*
 * Prepares a log file when constructed and then passes formatted entries to an asynchronous
 * writer. Construction first clears out expired files, then makes a few attempts to open a new one
 * under a free name. If none succeeds, the optional writer stays empty and Write does nothing.
 */
#include "framework/logging/LogWriterFile.h"

namespace vellora::Korvel::Logging {
namespace {

namespace fs = std::filesystem;

constexpr int OpenAttempts = 5;

void DeleteOldFiles(const fs::path& directory, const std::string& prefix, engine::DateTime writtenUntil) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory, error)) {
        const std::string name = entry.path().filename();
        if (!name.starts_with(prefix) || !name.ends_with(".log")) {
            continue;
        }
        const auto written = std::chrono::file_clock::to_sys(entry.last_write_time(error));
        // Without a valid time the age is unknown, so the file is kept. With a limit of 7 days,
        // one last written exactly 7 days ago already goes.
        if (!error && std::chrono::floor<engine::TimeSpan>(written) <= writtenUntil) {
            fs::remove(entry.path(), error);
        }
    }
}

fs::path FirstFreeName(const fs::path& wanted) {
    fs::path candidate = wanted;
    for (int counter = 0; fs::exists(candidate); ++counter) {
        // The number is added to the wanted name, not to the last candidate, so numbers don't pile
        // up: a.log, a_0.log, a_1.log.
        candidate.replace_filename(
            fmt::format("{}_{}{}", wanted.stem().string(), counter, wanted.extension().string()));
    }
    return candidate;
}

} // namespace

LogWriterFile::LogWriterFile(const fs::path& directoryPath, const std::string& fileName, int logFileDurationLimitDays,
                             const engine::Clock& clock)
    : filePath(directoryPath /
               fmt::format("{}_{}.log", fileName, engine::FormatDateTime(clock.UtcNow(), "yyyy_MM_dd__HH_mm_ss"))) {
    DeleteOldFiles(directoryPath, fileName + "_", clock.UtcNow() - std::chrono::days(logFileDurationLimitDays));
    for (int attempt = 0; attempt < OpenAttempts && !TryOpen(); ++attempt) {
        Korvel::Log::Error("Had a problem in logging init. {}", filePath.string());
    }
}

// Filesystem errors derive from std::runtime_error, so they end as false and the constructor can
// retry. If opening fails after a free name was picked, filePath keeps that name for the next
// attempt.
bool LogWriterFile::TryOpen() {
    try {
        fs::create_directories(filePath.parent_path());
        filePath = FirstFreeName(filePath);
        asyncTextFileWriter.emplace(filePath);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

void LogWriterFile::Write(engine::DateTime timestamp, LogChannel channel, LogSeverity severity,
                          std::string_view message) {
    if (asyncTextFileWriter) {
        asyncTextFileWriter->Write(CreateMessage(timestamp, channel, severity, message));
    }
}

} // namespace vellora::Korvel::Logging
