/*
 * Opens one log file at construction and then appends the lines that the console hands to its
 * listener.
 */
#include "framework/logging/LogSaver.h"

namespace vellora {
namespace {

std::unique_ptr<AppendOnlyFile> Open(const std::filesystem::path& path) {
    std::error_code reportedBelow;
    std::filesystem::create_directories(path.parent_path(), reportedBelow);
    auto file = std::make_unique<AppendOnlyFile>(path, AppendOnlyFile::Contents::Dropped);
    if (file->Error()) {
        Console::Error("Cannot write the log file {}: {}", path.string(), file->Error().message());
    }
    // A file that failed to open is returned as well, so the listener has an object to append to.
    return file;
}

std::string FileName(const engine::Clock& clock, bool isTimestamped) {
    return "VLR" + engine::FormatDateTime(clock.LocalNow(), isTimestamped ? "-yyyy_MM_dd-HH_mm_ss" : "") + ".log";
}

} // namespace

// The member order matters: the path is needed to open the file, and the listener, declared last,
// is destroyed before the file it writes to.
LogSaver::LogSaver(const std::filesystem::path& appData, const engine::Clock& clock, bool useTimestampedFileNames)
    : filePath(appData / "Logs" / FileName(clock, useTimestampedFileNames)), file(Open(filePath)),
      listener([this](Console::Level, std::string_view line) {
          // What does not fit is dropped: reporting it here would only make another line.
          static_cast<void>(file->Append(std::string(line) + '\n'));
      }) {}

} // namespace vellora
