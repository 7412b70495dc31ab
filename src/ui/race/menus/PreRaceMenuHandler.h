#pragma once

#include "engine/scene/Component.h"
#include "framework/phases/GamePhase.h"

namespace vellora {

/// The way from the screen before the race into the ski setup, which explains itself the first time.
class PreRaceMenuHandler : public engine::Component {
public:
    /// Does nothing without a profile, or without the phase that is due.
    void TransitionToSkiSettingsMenu();

    std::optional<GamePhase> skiSettingsGamePhase;
    std::optional<GamePhase> skiSettingsTutorialGamePhase;
};

} // namespace vellora
