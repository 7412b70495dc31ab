/*
 * Offers one callable object per severity, each with overloads for a plain message or a format
 * with arguments, with or without a channel. The overloads lead to one call that names the log,
 * and from there to Write. Severities that the build drops are removed at compile time.
 */
#pragma once

#include <fmt/core.h>

#include <string_view>

namespace vellora {

// The order matters: the retail filter compares severities by position.
enum class LogSeverity { ALL, VERBOSE, INFO, WARNING, ERROR, ASSERT, EXCEPTION };

/// The topic of a log entry. It only views its name.
struct LogChannel {
    // The name must outlive the channel. Being explicit, the constructor keeps a first string
    // argument from being taken for a channel, so `Error("{}", "text")` is read as a format.
    constexpr explicit LogChannel(std::string_view name) : Name(name) {}

    // Compares the text of the names, not the identity of the objects.
    bool IsDefault() const { return *this == Default; }
    bool operator==(const LogChannel&) const = default;

    std::string_view Name;

    /// `Host` carries the engine's own messages.
    static const LogChannel Debug, Default, Tests, Host, Services, Inventory, GamePhases, Analytics;
};

// Defined outside the struct because its type is still incomplete inside.
inline constexpr LogChannel LogChannel::Debug{"Debug"};
inline constexpr LogChannel LogChannel::Default{"Default"};
inline constexpr LogChannel LogChannel::Tests{"Tests"};
inline constexpr LogChannel LogChannel::Host{"Host"};
inline constexpr LogChannel LogChannel::Services{"Services"};
inline constexpr LogChannel LogChannel::Inventory{"Inventory"};
inline constexpr LogChannel LogChannel::GamePhases{"GamePhases"};
inline constexpr LogChannel LogChannel::Analytics{"Analytics"};

namespace Korvel::Logging {
class Log;
} // namespace Korvel::Logging

/// The game's log. Any thread may write: `Korvel::Log::Error(LogChannel::Services, "No answer from {}", url)`.
namespace Korvel::Log {

Logging::Log& Instance();

void Write(Logging::Log& log, LogChannel channel, LogSeverity severity, std::string_view message);

/// The ways to write an entry of one severity. Retail builds drop everything below errors.
template <LogSeverity Severity>
struct Entry {
    static constexpr bool IsCompiledIn = !VELLORA_RETAIL || Severity >= LogSeverity::ERROR;

    void operator()(Logging::Log& log, LogChannel channel, std::string_view message) const {
        if constexpr (IsCompiledIn) {
            Write(log, channel, Severity, message);
        }
    }

    void operator()(LogChannel channel, std::string_view message) const { (*this)(Instance(), channel, message); }
    void operator()(std::string_view message) const { (*this)(LogChannel::Default, message); }

    // Requires at least one argument, so a message without any goes to the plain overloads and its
    // braces are not parsed.
    template <typename First, typename... Rest>
    void operator()(LogChannel channel, fmt::format_string<const First&, const Rest&...> format, const First& first,
                    const Rest&... rest) const {
        // Tested here too, so that a dropped entry does not pay for formatting. Its arguments are
        // still evaluated by the caller.
        if constexpr (IsCompiledIn) {
            (*this)(channel, fmt::format(format, first, rest...));
        }
    }

    template <typename First, typename... Rest>
    void operator()(fmt::format_string<const First&, const Rest&...> format, const First& first,
                    const Rest&... rest) const {
        if constexpr (IsCompiledIn) {
            (*this)(fmt::format(format, first, rest...));
        }
    }
};

inline constexpr Entry<LogSeverity::VERBOSE> Verbose;
inline constexpr Entry<LogSeverity::INFO> Info;
inline constexpr Entry<LogSeverity::WARNING> Warn;
inline constexpr Entry<LogSeverity::ERROR> Error;
inline constexpr Entry<LogSeverity::ASSERT> Assert;
inline constexpr Entry<LogSeverity::EXCEPTION> Exception;

} // namespace Korvel::Log
} // namespace vellora
