/*
 * Looks up an event by name, makes an instance for each play and keeps the latest in
 * eventInstance, through which pausing, parameters and stopping reach it. Code, the enable and
 * start hooks, a trigger volume or the listener's distance can set off a play, and they all go
 * through Play. Stop and fireAndForget empty eventInstance, after which the emitter counts as
 * stopped even if the sound is still heard.
 */
#include "presentation/audio/AudioEventEmitter.h"

#include "engine/audio/AudioSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TriggerVolume.h"
#include "framework/logging/Log.h"
#include "presentation/audio/AudioManager.h"

namespace vellora {
namespace {

/// Seconds.
constexpr double CollisionCooldown = 0.5;

} // namespace

void AudioEventEmitter::Play(bool onlyPlayIfNotAlreadyPlaying) {
    const engine::AudioEvent* description = Description();
    if (!description || (onlyPlayIfNotAlreadyPlaying && !IsStoppingOrStopped())) {
        return;
    }
    PrepareInstance(*description);
    // Set before the start, so that the sound begins with these values.
    for (const auto& [name, value] : paramSetOnPlay) {
        eventInstance->SetParameter(name, value);
    }
    eventInstance->Start();
    if (fireAndForget) {
        eventInstance.reset();
    }
}

void AudioEventEmitter::Stop(bool immediate, bool detachOnStop) {
    // The instance is let go first, so the emitter reads as stopped at once and a second Stop does
    // nothing.
    if (const auto stopped = std::exchange(eventInstance, nullptr)) {
        if (detachOnStop) {
            stopped->Follows = nullptr;
        }
        // A paused instance is stopped at once, even if the caller asked for a fade.
        stopped->Stop(immediate || stopped->IsPaused());
    }
}

void AudioEventEmitter::Pause(bool doPause) {
    if (eventInstance) {
        eventInstance->SetPaused(doPause);
    }
}

void AudioEventEmitter::Preload() {
    if (const engine::AudioEvent* description = preload ? Description() : nullptr) {
        Use<engine::AudioSystem>().LoadSampleData(*description);
    }
}

void AudioEventEmitter::SetLocalParameter(const std::string& paramName, float value, bool ignoreseekspeed) {
    if (eventInstance) {
        eventInstance->SetParameter(paramName, value, ignoreseekspeed);
    }
}

float AudioEventEmitter::GetDistanceToAttenuationObject() const {
    const engine::SceneObject* listener = AudioManager::AttenuationObject();
    // Without a listener the distance is infinite, which puts the emitter out of any finite range.
    return listener ? glm::distance(listener->GetTransform().Position(), AttachedObject().GetTransform().Position())
                    : std::numeric_limits<float>::infinity();
}

void AudioEventEmitter::OnEnable() {
    if (playOnEnable) {
        Play();
    }
    if (auto* volume = playOnCollision ? Object().Get<engine::TriggerVolume>() : nullptr) {
        WhileEnabled(volume->Entered.Subscribe(*this, &AudioEventEmitter::OnCollision));
    }
}

void AudioEventEmitter::OnStart() {
    const engine::AudioEvent* description = Description();
    if (!description) {
        SetEnabled(false);
        return;
    }
    // The range test in OnFrame uses this copy, so a later change of attenMinMax reaches new plays
    // but not that test.
    MaxDistance = attenMinMax ? attenMinMax->y : description->MaxDistance;
    Preload();
    if (playOnAwake) {
        Play();
    }
}

void AudioEventEmitter::OnFrame() {
    if (eventInstance) {
        eventInstance->DopplerLevel = DopplerLevel;
    }
    if (!playOnDistance || !CanPlayOnDistance) {
        return;
    }
    // Runs every frame, so Play must leave a sound that is playing alone. With a MaxDistance of 40
    // a listener at 39 m starts it and one at 41 m stops it; a one-shot that has ended starts
    // again while the listener stays in range.
    if (IsInHearableRange()) {
        Play(true);
    } else {
        Stop();
    }
}

void AudioEventEmitter::OnDisable() {
    if (stopOnDisable) {
        Stop();
    }
    CleanUp();
}

const engine::AudioEvent* AudioEventEmitter::Description() {
    const auto* audio = TryUse<engine::AudioSystem>();
    if (!audio || !AudioManager::Instance() || eventName.empty()) {
        return nullptr;
    }
    const engine::AudioEvent* description = audio->FindEvent(eventName);
    if (!description) {
        // Logging also empties the name, so the error appears once and later calls return at the
        // check for an empty name.
        Korvel::Log::Error("{} names the unknown audio event \"{}\".", Object().Path(), std::exchange(eventName, {}));
    }
    return description;
}

engine::SceneObject& AudioEventEmitter::AttachedObject() const {
    return objectAttachedToOverride ? *objectAttachedToOverride : Object();
}

void AudioEventEmitter::PrepareInstance(const engine::AudioEvent& description) {
    // A loop is stopped before its successor replaces it, or nothing here could reach it any more.
    // An earlier one-shot is left to play out.
    if (!description.IsOneshot()) {
        Stop();
    }
    eventInstance = Use<engine::AudioSystem>().CreateInstance(description);
    eventInstance->Position = AttachedObject().GetTransform().Position();
    if (!holdPositionOnPlayback) {
        eventInstance->Follows = AttachedObject();
    }
    if (attenMinMax) {
        eventInstance->MinDistance = attenMinMax->x;
        eventInstance->MaxDistance = attenMinMax->y;
    }
}

void AudioEventEmitter::OnCollision(engine::SceneObject& other) {
    // Without a "Player" layer the comparison fails and nothing plays. After a hit at 10.0 s one
    // at 10.4 is ignored and one at 10.6 plays; ignored hits do not prolong the wait.
    if (other.Layer() == AudioManager::SkierLayer() && GetTime().Now - lastCollisionTime > CollisionCooldown) {
        lastCollisionTime = GetTime().Now;
        Play();
    }
}

void AudioEventEmitter::CleanUp() {
    if (!eventInstance) {
        return;
    }
    if (const engine::AudioEvent* description = preload ? Description() : nullptr) {
        Use<engine::AudioSystem>().UnloadSampleData(*description);
    }
    Stop(false, true);
}

} // namespace vellora
