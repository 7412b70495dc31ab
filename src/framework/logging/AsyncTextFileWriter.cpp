/*
 * Callers queue lines under a lock, and a single consumer thread swaps the whole queue out and
 * writes it without holding that lock.
 */
#include "framework/logging/AsyncTextFileWriter.h"

#include <utility>

namespace vellora::Korvel::Logging {

AsyncTextFileWriter::AsyncTextFileWriter(const std::filesystem::path& filename)
    : file(filename, AppendOnlyFile::Contents::Dropped) {
    if (file.Error()) {
        throw std::runtime_error("Cannot open " + filename.string());
    }
    // Started last, so a failed opening throws before there is a thread to join.
    consumer = std::thread(&AsyncTextFileWriter::Consume, this);
}

void AsyncTextFileWriter::Write(std::string line) {
    const std::lock_guard lock(pendingLock);
    if (!exit) {
        pending.push_back(std::move(line));
        wake.notify_one();
    }
}

// Does not count lines that the consumer has taken but not yet written.
bool AsyncTextFileWriter::HasPending() const {
    const std::lock_guard lock(pendingLock);
    return !pending.empty();
}

void AsyncTextFileWriter::Stop() {
    // The lock ends with this statement. Holding it during the join would block the consumer,
    // which needs it to finish.
    if (const std::lock_guard lock(pendingLock); std::exchange(exit, true)) {
        return;
    }
    wake.notify_one();
    consumer.join();
}

void AsyncTextFileWriter::Consume() {
    for (std::vector<std::string> taken; SwapPending(taken); taken.clear()) {
        for (const std::string& line : taken) {
            // A line that does not fit is dropped: the log cannot report its own failure.
            static_cast<void>(file.Append(line));
        }
    }
}

bool AsyncTextFileWriter::SwapPending(std::vector<std::string>& other) {
    std::unique_lock lock(pendingLock);
    wake.wait(lock, [this] { return exit || !pending.empty(); });
    pending.swap(other);
    // After a stop, lines still queued are handed over first; only an empty swap ends the
    // consumer.
    return !other.empty();
}

} // namespace vellora::Korvel::Logging
