#pragma once

#include "base/Event.h"

#include <fmt/core.h>

#include <string_view>

/// The process's console: where the engine and the tools report, and where the game's log ends up.
/// Any thread may write.
namespace vellora::Console {

enum class Level { Info, Warning, Error, Exception };

/// Prints one line to the standard error stream and hands it to the listeners.
void Write(Level level, std::string_view message);

/// Hears every line while it lives, on the writer's thread and one line at a time.
class Listener {
public:
    using Callback = std::function<void(Level, std::string_view)>;

    explicit Listener(Callback callback);
    ~Listener();

private:
    Connection connection;
};

template <typename... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Reports the exception being handled, which escaped from `source`. Call it only inside a catch block.
void ReportCurrentException(std::string_view source);

} // namespace vellora::Console
