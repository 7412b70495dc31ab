/*
 * Writes collected events to a file, one JSON object a line. `LogEvent` builds a `Line`,
 * serializes it, passes the text to `Append` and then raises `OnCollected`. `Append` moves a full
 * file aside before it writes. The serializer learns the fields through the `Describe` methods, so
 * the keys in the file are set there.
 */
#include "services/analytics/AnalyticsLog.h"

#include "base/Files.h"
#include "base/WriteFailures.h"
#include "framework/logging/Log.h"
#include "framework/util/Serialization.h"

namespace vellora {
namespace {

struct ParameterObject {
    // Refers to the caller's list without copying it, so a `Line` must not outlive the `LogEvent`
    // call that made it.
    const EventParameters& Parameters;

    void Describe(const Serialization::Writer& json) const {
        for (const EventParameter& parameter : Parameters) {
            std::visit([&](const auto& value) { json(parameter.Name, value); }, parameter.Value);
        }
    }
};

struct Line {
    engine::DateTime Time;
    std::string User;
    std::string Name;
    ParameterObject Parameters;

    void Describe(const Serialization::Writer& json) const {
        json("time", Time);
        json("user", User);
        json("event", Name);
        json("parameters", Parameters);
    }
};

} // namespace

AnalyticsLog::AnalyticsLog(const std::filesystem::path& folder, const engine::Clock& clock,
                           WriteFailures& writeFailures)
    : file(folder / "events.jsonl"), clock(clock), failures(writeFailures) {}

std::error_code AnalyticsLog::CheckAndFixDependencies() const {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    return error;
}

void AnalyticsLog::LogEvent(std::string_view name, const EventParameters& parameters) {
    if (isCollecting) {
        const Line line{clock.UtcNow(), userId, std::string(name), {parameters}};
        Append(Serialization::Serialize(line, Serialization::Layout::OneLine) + '\n');
        // Raised whether or not the write succeeded, since `Append` returns no result.
        OnCollected.Raise(name, parameters);
    }
}

void AnalyticsLog::Append(const std::string& line) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // For a file that does not exist yet, `file_size` sets the error, and its result must not be
    // used. The limit is 262144 bytes: at 262100, a line of 44 still fits, and one of 45 moves the
    // file aside first.
    if (!error && size + line.size() > MaxFileSize) {
        std::filesystem::rename(file, file.parent_path() / "events.previous.jsonl", error);
    }
    error = AppendWholeRecord(file, line);
    // A disk that is nearly full takes a short line now and then, and refuses the next.
    if (error && failures.Report("analytics", error, WriteFailures::Holds::Records)) {
        Korvel::Log::Error(LogChannel::Analytics, "Events cannot be written to {}: {}", file.string(), error.message());
    }
}

} // namespace vellora
