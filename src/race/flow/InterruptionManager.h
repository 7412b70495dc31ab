#pragma once

#include "framework/phases/GamePhase.h"

namespace vellora {

namespace engine {
class Preferences;
} // namespace engine
class CoreSystems;

enum class InterruptionState { None, Race, RaceCompetitive };

/// Remembers on disk that a race is under way, so that a start after the program was killed can say so.
class InterruptionManager {
public:
    static constexpr std::string_view LastInterruptionStateKey = "LastInterruptionState";

    InterruptionManager(engine::Preferences& preferences, CoreSystems& core, GamePhase raceInterruptedPopUp,
                        GamePhase competitiveRaceInterruptedPopUp)
        : preferences(preferences), core(core), raceInterruptedPopUp(raceInterruptedPopUp),
          competitiveRaceInterruptedPopUp(competitiveRaceInterruptedPopUp) {}

    /// Once, after start-up: opens the pop-up for an interrupted race, and forgets that race.
    void Initialize();

    /// Saved at once.
    void SetCurrentInterruptionState(InterruptionState state);

    /// Switches within the call, unless there are outros to wait for.
    void ImmediatelyStartPhase(GamePhase phase);

private:
    engine::Preferences& preferences;
    CoreSystems& core;
    GamePhase raceInterruptedPopUp;
    GamePhase competitiveRaceInterruptedPopUp;
};

} // namespace vellora
