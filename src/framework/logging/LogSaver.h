#pragma once

#include "base/Console.h"
#include "base/Files.h"
#include "engine/platform/Clock.h"

#include <filesystem>
#include <memory>

namespace vellora {

/// Copies every console line into a file in the folder "Logs" of the app data folder while it lives. A line that does
/// not fit on the disk is left out whole.
class LogSaver {
public:
    LogSaver(const std::filesystem::path& appData, const engine::Clock& clock, bool useTimestampedFileNames = true);

    const std::filesystem::path& FilePath() const { return filePath; }

private:
    std::filesystem::path filePath;
    std::unique_ptr<AppendOnlyFile> file;
    Console::Listener listener;
};

} // namespace vellora
