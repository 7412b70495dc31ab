/*
 * Turns the player's simulation state into the skier's sounds and global audio parameters, frame
 * by frame. OnFrame compares the state with what _skSt, isInMidAir, passedGates and wasBigLanding
 * kept from the frame before, so that a change is acted on once. The status is handled first,
 * because the flight and the gates both depend on it.
 */
#include "presentation/audio/SkierAudio.h"

#include "presentation/RaceVisualUtils.h"
#include "presentation/audio/AudioEventEmitter.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/audio/Sounds.h"
#include "presentation/skier/Skier.h"
#include "presentation/skier/SkierAnimation.h"
#include "race/SimulationManager.h"

namespace vellora {

void SkierAudio::OnCreate() {
    const auto emitter = [this](std::string_view event) -> AudioEventEmitter& {
        auto& added = Object().Add<AudioEventEmitter>(event);
        // Must be set before the emitter starts, since that is when it loads its samples.
        added.preload = true;
        return added;
    };
    driveSkiers = emitter(Sounds::Skis);
    driveWind = emitter(Sounds::Wind);
    airtime = emitter(Sounds::Airtime);
    landSmall = emitter(Sounds::LandSmall);
    landBig = emitter(Sounds::LandBig);
    crash = emitter(Sounds::Crash);
    raceStart = emitter(Sounds::RaceStart);
    gatePassed = emitter(Sounds::GatePassed);
}

void SkierAudio::OnStart() {
    const Skier* skier = Object().GetInParents<Skier>();
    if (!skier) {
        SetEnabled(false);
        return;
    }
    mSkierAnimation = skier->Object().GetInChildren<SkierAnimation>();
}

void SkierAudio::OnFrame() {
    const SimulationManager* host = SimulationManager::Instance();
    if (!host) {
        return;
    }
    const SimulationState state = host->GetCurrentPlayerData();
    SetSkierStatus(state.SkierStatus);
    if (_skSt == SkierStatus::RACING) {
        FollowFlight(state);
    }
    FollowGates(state);
    // The exchange stores the new flag and yields the old one, so a flag that reads false, true,
    // true, false over four frames plays one landing.
    if (!std::exchange(wasBigLanding, state.LandedAfterBigJump) && state.LandedAfterBigJump) {
        landBig->Play();
    }
    PublishParameters(state);
}

void SkierAudio::SetSkierStatus(SkierStatus status) {
    if (std::exchange(_skSt, status) != status) {
        AudioManager::SetGlobalParameter(AudioManager::paramSkierStatus, static_cast<float>(status));
        EvaluateSkierStatus();
    }
}

void SkierAudio::EvaluateSkierStatus() {
    // Whatever ends the racing, a restart too, also ends the flight.
    airtime->Stop();
    // A skier who is already in the air when racing begins thus counts as taking off in that same
    // frame.
    isInMidAir = false;
    if (_skSt == SkierStatus::STARTANIMATION) {
        raceStart->Play(true);
    } else if (_skSt == SkierStatus::STARTING || _skSt == SkierStatus::RACING) {
        // Going from STARTING to RACING comes through here twice; passing true lets both sounds
        // run on without a break.
        driveSkiers->Play(true);
        driveWind->Play(true);
    } else {
        driveSkiers->Stop();
        driveWind->Stop();
    }
    if (_skSt == SkierStatus::CRASHING) {
        crash->Play();
    }
}

void SkierAudio::FollowFlight(const SimulationState& state) {
    // Goes on only in the frame of a take-off or a landing.
    if (std::exchange(isInMidAir, state.IsFlying) == state.IsFlying) {
        return;
    }
    if (state.IsFlying) {
        airtime->Play(true);
        driveSkiers->Stop();
        return;
    }
    airtime->Stop();
    driveSkiers->Play(true);
    // A big landing is left to the check in OnFrame, so that one touchdown does not play both
    // sounds.
    if (!state.LandedAfterBigJump) {
        landSmall->Play();
    }
}

void SkierAudio::FollowGates(const SimulationState& state) {
    // A rise from 3 to 4 plays once, and so does one from 3 to 5. A falling count is stored
    // silently, and so are gates counted outside RACING, so neither is made up for later.
    if (std::exchange(passedGates, state.PassedFlagCount) < state.PassedFlagCount && _skSt == SkierStatus::RACING) {
        gatePassed->Play();
    }
}

void SkierAudio::PublishParameters(const SimulationState& state) const {
    // Lean and curve go out as magnitudes, so left and right sound alike. The downhill angle is
    // wrapped into 0 to 360, which turns -10 into 350.
    const auto set = AudioManager::SetGlobalParameter;
    set(AudioManager::paramSpeed, state.Speed().Float() * RaceVisualUtils::msToKph);
    set(AudioManager::paramLean, mSkierAnimation ? std::abs(mSkierAnimation->Lean) : 0.0f);
    set(AudioManager::paramCurve, std::abs(state.RotationalVelocity.Y.Float()));
    set(AudioManager::paramHeight, state.Height.Float());
    set(AudioManager::paramAngleDownhill, glm::mod(engine::ToEuler(GetTransform().Rotation()).x, 360.0f));
    set(AudioManager::paramIsOffTrack, state.IsOutsideTrack);
}

} // namespace vellora
