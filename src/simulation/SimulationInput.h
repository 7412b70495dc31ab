#pragma once

#include "math/Quantized.h"

#include <cstdint>

namespace vellora {

/// The controls of one step. A run is stored as nothing but a list of these.
struct SimulationInput {
    SNorm8 SteeringAnalog;
    /// Replaces the analog steering unless it is zero.
    SNorm8 SteeringDigital;
    /// The stance asked for: +1 is the tuck, -1 upright.
    SNorm8 Throttle;
    bool Jump = false;
    /// A debug key: puts the skier 5 m before the next checkpoint.
    bool QuickCheckpoint = false;
    /// How many of the newest frames to drop before the step.
    int32_t RewindFrames = 0;
    /// Puts the skier back on the track instead of simulating.
    bool Respawn = false;

    constexpr SimulationInput WithoutRespawn() const {
        SimulationInput copy = *this;
        copy.Respawn = false;
        return copy;
    }

    bool operator==(const SimulationInput&) const = default;
};

} // namespace vellora
