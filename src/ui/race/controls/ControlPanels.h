#pragma once

#include "ui/race/hud/IngameRaceHud.h"

namespace vellora {

/// One inactive panel for each control scheme, named after it, each covering the parent.
std::vector<ControlTypePanel> BuildControlPanels(Parent parent);

/// The thumb rectangle on a widget that covers the parent. A preview is always shown and takes no input.
engine::Widget& BuildThumbRect(Parent parent, bool isPreview = false);

engine::Widget& BuildSteeringIndicator(Parent parent);
/// A red ring that follows the braking finger.
void BuildBrakeMarker(Parent parent);

/// What one key of a race does, or one pair of arrows.
struct RaceKey {
    LocalizedString Meaning;
    /// "left", "right", "up" or "down"; none for a key with a `Name`.
    std::vector<std::string> Arrows;
    LocalizedString Name;
};

std::vector<RaceKey> RaceKeys();
void BuildKeyCaps(Parent row, const RaceKey& key);

/// A plate that names the keys of a race. It is hidden on a touch screen.
engine::Widget& BuildKeyLegend(Parent parent);

/// Whether key caps are worth showing.
bool NamesKeys(Parent parent);

} // namespace vellora
