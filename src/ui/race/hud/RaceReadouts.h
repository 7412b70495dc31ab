#pragma once

#include "ui/race/hud/MissedFlagCounter.h"

namespace vellora {

class SimulationManager;

/// The race time, the speed and the missed gates, which the HUD and the rewind screen show alike. During a rewind they
/// are those of the previewed moment.
struct RaceReadouts {
    void ShowTime(const SimulationManager& host) const;
    void ShowSpeedAndGates(const SimulationManager& host) const;

    engine::Ref<engine::Label> timeText;
    engine::Ref<engine::Label> speedText;
    engine::Ref<MissedFlagCounter> missedFlagsCounter;
};

/// The distance of the race's displays from the screen's edges.
inline constexpr float HudMargin = 40.0f;

/// The clock at the top of the screen, the gate count beside the pause button and the speed gauge at the top right.
RaceReadouts BuildRaceReadouts(engine::Widget& screen);

} // namespace vellora
