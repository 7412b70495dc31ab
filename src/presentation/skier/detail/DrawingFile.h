#pragma once

#include "presentation/skier/detail/SkierData.h"
#include "presentation/skier/models/Drawing.h"

namespace vellora {

/// "base", "1", "2", "3" or "shade"; none for any other text.
std::optional<Ink> InkNamed(std::string_view name);

/// The panel that a file's `area` spans, under the empty name.
Panels SinglePanel(const toml::table& file);

/// Paints a file's `marks` on a drawing of its `texture` size. Stamps are files in `stampFolder`.
Drawing ReadDrawing(const toml::table& file, const Panels& panels, const std::filesystem::path& stampFolder);

} // namespace vellora
