#pragma once

#include "engine/scene/Component.h"
#include "simulation/SimulationState.h"

namespace vellora {

class AudioEventEmitter;
class SkierAnimation;

/// The sounds of the player's skiing, and the global parameters that shape them. It belongs below the `Skier`.
class SkierAudio final : public engine::Component {
private:
    void OnCreate() override;
    void OnEnable() override { _skSt = SkierStatus::UNINITIALIZED; }
    void OnStart() override;
    void OnFrame() override;

    void SetSkierStatus(SkierStatus status);
    void EvaluateSkierStatus();
    void FollowFlight(const SimulationState& state);
    /// A rewind or a restart takes gates back without a sound.
    void FollowGates(const SimulationState& state);
    void PublishParameters(const SimulationState& state) const;

    engine::Ref<AudioEventEmitter> driveSkiers;
    engine::Ref<AudioEventEmitter> driveWind;
    engine::Ref<AudioEventEmitter> airtime;
    engine::Ref<AudioEventEmitter> landSmall;
    engine::Ref<AudioEventEmitter> landBig;
    engine::Ref<AudioEventEmitter> crash;
    engine::Ref<AudioEventEmitter> raceStart;
    engine::Ref<AudioEventEmitter> gatePassed;
    engine::Ref<SkierAnimation> mSkierAnimation;
    SkierStatus _skSt = SkierStatus::UNINITIALIZED;
    bool isInMidAir = false;
    bool wasBigLanding = false;
    int passedGates = 0;
};

} // namespace vellora
