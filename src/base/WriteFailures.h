#pragma once

#include "base/Event.h"

#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace vellora {

/// Where the game's saves report the writes that failed, so that a full or failing disk costs one log line for each
/// kind of file and reason, not one for each attempt, and the player is told once that progress is not being saved.
/// Main thread only.
///
///     if (failures.Report("inventory", error)) {
///         Korvel::Log::Error("The inventory cannot be saved to {}: {}", file.string(), error.message());
///     }
class WriteFailures {
public:
    /// Whether a file holds the player's progress, of which the player is told, or records that only the log misses.
    enum class Holds { Progress, Records };

    /// True the first time for this kind of file and this reason: the caller then logs it.
    [[nodiscard]] bool Report(std::string_view kind, std::error_code error, Holds holds = Holds::Progress);

    /// Since the start: a later write that works does not undo it, as the next may fail again on a disk that is full.
    bool IsProgressUnsaved() const { return isProgressUnsaved; }

    /// At the first failure of a file that holds progress.
    Event<> ProgressUnsaved;

private:
    std::vector<std::pair<std::string, std::error_code>> reported;
    bool isProgressUnsaved = false;
};

} // namespace vellora
