#pragma once

#include "progression/challenges/RaceParameters.h"
#include "simulation/SimulationState.h"

#include <optional>

namespace vellora {

struct RaceEventDelegates;

namespace Challenges {

/// The player's two latest frames.
struct PlayerFrames {
    SimulationState Previous;
    SimulationState Current;
};

/// What the challenges see of the race.
class IRaceObserver {
public:
    virtual ~IRaceObserver() = default;

    /// Until the finish, `HasPlayerWon` is still the outcome of the race before.
    virtual RaceParameters FetchRaceParameters() const = 0;
    /// None unless the race is running.
    virtual std::optional<PlayerFrames> GetPlayerSimulationData() const = 0;
    /// Null while no track is loaded.
    virtual const RaceEventDelegates* PlayerEvents() const = 0;
    virtual bool IsFinished() const = 0;
};

} // namespace Challenges
} // namespace vellora
