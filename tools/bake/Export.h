#pragma once

#include <filesystem>

namespace vellora::Bake {

/// Writes each track of a content folder to a folder of its name below `target`, as vellora-replay reads one, with
/// its challengers' ghosts. Throws std::runtime_error.
void ExportTracks(const std::filesystem::path& content, const std::filesystem::path& target);

} // namespace vellora::Bake
