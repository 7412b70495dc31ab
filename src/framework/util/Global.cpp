#include "framework/util/Global.h"

#include "base/Console.h"
#include "base/Files.h"
#include "engine/Application.h"
#include "engine/scene/World.h"
#include "framework/util/StringExtensions.h"

#include <chrono>

namespace vellora::Infrastructure::Global {
namespace {

const auto StartTime = std::chrono::steady_clock::now();

void Write(Console::Level level, LogCat cat, std::string_view message, const std::exception* exception) {
    if (SuppressHostLog && SuppressHostLog(message)) {
        return;
    }
    const std::string text = FormatMessage(cat, message, exception);
    Console::Write(level, StringExtensions::Trim(text));
    if (level == Console::Level::Error && !FirstErrorMsg) {
        FirstErrorMsg = text;
    }
}

engine::SceneObject* FindInEitherCase(const engine::World& world, std::string_view name) {
    engine::SceneObject* object = world.Find(name);
    return object ? object : world.Find(StringExtensions::ToLower(name));
}

} // namespace

std::string FormatMessage(LogCat cat, std::string_view message, const std::exception* exception) {
    std::string text =
        fmt::format("{:07.3f}|{}|{}\n", RealtimeSinceStartup(), cat == LogCat::DEFAULT ? "" : ToString(cat), message);
    if (exception) {
        text += fmt::format("{}\n", exception->what());
    }
    return DumpInfoHook ? text + DumpInfoHook() + "\n" : text;
}

void LogError(LogCat cat, std::string_view message, const std::exception* exception) {
    Write(Console::Level::Error, cat, message, exception);
}

void LogError(std::string_view message, const std::exception* exception) {
    LogError(LogCat::DEFAULT, message, exception);
}

void LogWarning(LogCat cat, std::string_view message) {
    Write(Console::Level::Warning, cat, message, nullptr);
}

void LogInfo(LogCat cat, std::string_view message) {
    Write(Console::Level::Info, cat, message, nullptr);
}

void Assert(bool condition, std::string_view message) {
    if (!VELLORA_RETAIL && !condition) {
        LogError(message);
    }
}

float RealtimeSinceStartup() {
    return std::chrono::duration<float>(std::chrono::steady_clock::now() - StartTime).count();
}

bool IsBatchMode(const engine::World& world) {
    const auto* application = world.TryUse<engine::Application>();
    return !application || !application->CanDraw();
}

engine::Color ColorFromHsv(float hue, float saturation, float value) {
    const float sector = std::floor(hue / 60);
    const float fraction = hue / 60 - sector;
    const float p = (1 - saturation) * value;
    const float q = (1 - fraction * saturation) * value;
    const float t = (1 - (1 - fraction) * saturation) * value;
    switch (static_cast<int>(sector) % 6) {
        case 0: return {value, t, p};
        case 1: return {q, value, p};
        case 2: return {p, value, t};
        case 3: return {p, q, value};
        case 4: return {t, p, value};
        default: return {value, p, q};
    }
}

std::string GetDirectory(std::string_view filePath) {
    const std::size_t separator = filePath.find_last_of("/\\");
    return std::string(filePath.substr(0, separator == std::string_view::npos ? 0 : separator));
}

bool EnsureDirectoryExists(const std::filesystem::path& directoryPath) {
    std::error_code error;
    std::filesystem::create_directories(directoryPath, error);
    if (error) {
        LogError(fmt::format("Failed to create directory {}. Reason: {}", directoryPath.string(), error.message()));
    }
    return !error;
}

void WriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> data) {
    if (const std::error_code error = WriteFileAtomically(path, data)) {
        const std::system_error reason(error);
        LogError(fmt::format("WriteFile('{}') failed", path.string()), &reason);
    }
}

engine::SceneObject* GetGameObject(const engine::World& world, std::string_view name, int idx) {
    engine::SceneObject* object = idx == 0 ? FindInEitherCase(world, name) : nullptr;
    return object ? object : FindInEitherCase(world, fmt::format("{}{}", name, idx));
}

void SetActiveRecursively(engine::SceneObject& object, bool active) {
    object.SetActive(active);
    for (std::size_t index = 0; index < object.Children().size(); ++index) {
        SetActiveRecursively(*object.Children()[index], active);
    }
}

} // namespace vellora::Infrastructure::Global
