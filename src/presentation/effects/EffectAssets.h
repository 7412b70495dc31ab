#pragma once

#include <filesystem>

namespace vellora {

namespace engine {
class Assets;
} // namespace engine

/// An `engine::ScriptGraph`.
inline constexpr char CelebrationGraphAddress[] = "Graphs/Celebration";

void RegisterGraphs(engine::Assets& assets, const std::filesystem::path& contentFolder);

} // namespace vellora
