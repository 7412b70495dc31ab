#pragma once

#include "base/Files.h"

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

namespace vellora::Korvel::Logging {

/// Writes a text file on a thread of its own, so that callers never wait for the disk. Each line is written whole or,
/// when the disk is full, not at all.
class AsyncTextFileWriter {
public:
    /// Replaces the file's content; throws when it cannot be opened.
    explicit AsyncTextFileWriter(const std::filesystem::path& filename);
    ~AsyncTextFileWriter() { Stop(); }

    /// The line brings its own line break. Ignored after `Stop`.
    void Write(std::string line);
    bool HasPending() const;
    /// Returns once every pending line is written and the file is closed.
    void Stop();

private:
    void Consume();
    /// Waits for lines and exchanges them with the empty list; false once stopped with none left.
    bool SwapPending(std::vector<std::string>& other);

    AppendOnlyFile file;
    mutable std::mutex pendingLock;
    std::condition_variable wake;
    std::vector<std::string> pending;
    bool exit = false;
    std::thread consumer;
};

} // namespace vellora::Korvel::Logging
