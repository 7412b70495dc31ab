#pragma once

#include "engine/scene/Component.h"
#include "framework/Systems.h"
#include "ui/race/ITutorialProgress.h"

namespace vellora {

/// The way from the screen before the race into the ski setup, which explains itself the first time.
class PreRaceMenuHandler : public engine::Component {
public:
    void TransitionToSkiSettingsMenu() {
        if (const auto* progress = TryUse<ITutorialProgress>()) {
            const auto& phase =
                progress->TutorialSkiSettingsDone() ? skiSettingsGamePhase : skiSettingsTutorialGamePhase;
            if (phase) {
                Systems::Get().SetGamePhase(*phase);
            }
        }
    }

    std::optional<GamePhase> skiSettingsGamePhase;
    std::optional<GamePhase> skiSettingsTutorialGamePhase;
};

} // namespace vellora
