#pragma once

#include "base/LogCat.h"
#include "engine/scene/Math.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <span>

namespace vellora::engine {
class SceneObject;
class World;
} // namespace vellora::engine

/// Helpers between game code and the engine, for the main thread. Its messages go straight to the console.
namespace vellora::Infrastructure::Global {

/// When set and true for a message, the message is not written.
inline std::function<bool(std::string_view message)> SuppressHostLog;
/// When set, its text is appended to every message.
inline std::function<std::string()> DumpInfoHook;
/// The first error that was written.
inline std::optional<std::string> FirstErrorMsg;

/// "003.500|PHYSICS|message", each line ended by a line break.
std::string FormatMessage(LogCat cat, std::string_view message, const std::exception* exception = nullptr);
void LogError(LogCat cat, std::string_view message, const std::exception* exception = nullptr);
void LogError(std::string_view message, const std::exception* exception = nullptr);
void LogWarning(LogCat cat, std::string_view message);
void LogInfo(LogCat cat, std::string_view message);
/// Logs an error for a false condition, except in a retail build.
void Assert(bool condition, std::string_view message);

/// Seconds since the process started.
float RealtimeSinceStartup();
/// Whether the game runs without graphics, so that nothing it draws is seen.
bool IsBatchMode(const engine::World& world);

/// The hue is in degrees.
engine::Color ColorFromHsv(float hue, float saturation, float value);

/// What stands before the last "/" or "\"; empty without one.
std::string GetDirectory(std::string_view filePath);
/// Creates the folder with its parents. A failure is logged.
bool EnsureDirectoryExists(const std::filesystem::path& directoryPath);
/// Creates or replaces the file, and its folder if need be. A failure is logged.
void WriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> data);

/// An active object named `name` (for index 0) or `name` followed by the index, as given or in lower case.
engine::SceneObject* GetGameObject(const engine::World& world, std::string_view name, int idx = 0);
void SetActiveRecursively(engine::SceneObject& object, bool active);

} // namespace vellora::Infrastructure::Global
