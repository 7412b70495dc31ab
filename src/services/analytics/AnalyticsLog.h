#pragma once

#include "base/Event.h"
#include "engine/platform/Clock.h"
#include "services/analytics/EventParameter.h"

#include <filesystem>
#include <system_error>

namespace vellora {

class WriteFailures;

/// The analytics service on a desktop: a file of one JSON object a line, which nothing sends anywhere. A full file
/// replaces the one before it, so there are never more than two.
class AnalyticsLog {
public:
    static constexpr std::uintmax_t MaxFileSize = 256 << 10;

    /// The service's predefined names.
    static constexpr std::string_view EventScreenView = "screen_view";
    static constexpr std::string_view EventLevelStart = "level_start";
    static constexpr std::string_view EventLevelEnd = "level_end";
    static constexpr std::string_view EventLevelUp = "level_up";
    static constexpr std::string_view ParameterScreenName = "screen_name";
    static constexpr std::string_view ParameterLevelName = "level_name";
    static constexpr std::string_view ParameterLevel = "level";

    /// Both must outlive the log.
    AnalyticsLog(const std::filesystem::path& folder, const engine::Clock& clock, WriteFailures& writeFailures);

    /// Makes the folder; gives the reason when it cannot.
    std::error_code CheckAndFixDependencies() const;
    void SetUserId(std::string id) { userId = std::move(id); }
    /// Off until it is switched on. While it is off, events leave no trace.
    void SetAnalyticsCollectionEnabled(bool isEnabled) { isCollecting = isEnabled; }
    void LogEvent(std::string_view name, const EventParameters& parameters = {});

    const std::filesystem::path& File() const { return file; }

    /// Raised for each event that is collected.
    Event<std::string_view, const EventParameters&> OnCollected;

private:
    /// Writes the line whole or not at all. Each reason for a failure is logged once.
    void Append(const std::string& line);

    std::filesystem::path file;
    const engine::Clock& clock;
    std::string userId;
    bool isCollecting = false;
    WriteFailures& failures;
};

} // namespace vellora
