#pragma once

#include "engine/audio/AudioInstance.h"
#include "engine/scene/Component.h"

namespace vellora {

/// The one way in which a sound is started and stopped: `object.Add<AudioEventEmitter>(Sounds::Confirm).Play()`.
/// What it is playing fades out when it is disabled, unless that was fired and forgotten.
class AudioEventEmitter final : public engine::Component {
public:
    explicit AudioEventEmitter(std::string_view event) : eventName(event) {}

    const std::string& EventName() const { return eventName; }

    /// One-shots overlap; a loop that is playing fades out and starts anew.
    void Play(bool onlyPlayIfNotAlreadyPlaying = false);
    void Stop(bool immediate = false, bool detachOnStop = false);
    void Pause(bool doPause);
    void Preload();

    /// Reaches the current play only.
    void SetLocalParameter(const std::string& paramName, float value, bool ignoreseekspeed = false);
    void AddParamSetOnPlay(const std::string& paramName, float paramValue) { paramSetOnPlay[paramName] = paramValue; }

    bool IsPlaying() const { return State() != PlaybackState::Stopped; }
    bool IsStarting() const { return State() == PlaybackState::Starting; }
    bool IsStoppingOrStopped() const { return !IsPlaying() || State() == PlaybackState::Stopping; }
    bool IsInHearableRange() const { return GetDistanceToAttenuationObject() <= MaxDistance; }
    float GetDistanceToAttenuationObject() const;

    /// Makes the event's samples when the emitter starts, and frees them when it is disabled.
    bool preload = false;
    /// Lets go of each play at once: nothing stops it, and no later parameter reaches it.
    bool fireAndForget = false;
    bool playOnAwake = false;
    bool playOnEnable = false;
    /// Plays while the listener is within `MaxDistance` and `CanPlayOnDistance` is set.
    bool playOnDistance = false;
    bool stopOnDisable = false;
    /// Plays when a skier enters the trigger volume on its object.
    bool playOnCollision = false;
    bool holdPositionOnPlayback = false;
    /// While this exists, a 3D event sounds from there.
    engine::Ref<engine::SceneObject> objectAttachedToOverride;
    /// Replaces the event's own least and greatest distance.
    std::optional<engine::Vector2> attenMinMax;

    /// Metres; set when the emitter starts.
    float MaxDistance = 0.0f;
    bool CanPlayOnDistance = true;
    /// 1 shifts the pitch of a passing sound as real air does.
    float DopplerLevel = 0.0f;

private:
    using PlaybackState = engine::AudioInstance::State;

    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override { CleanUp(); }

    PlaybackState State() const { return eventInstance ? eventInstance->GetState() : PlaybackState::Stopped; }
    /// Null for an empty name, in a world without audio, and after an error line for an unknown name.
    const engine::AudioEvent* Description();
    engine::SceneObject& AttachedObject() const;
    void PrepareInstance(const engine::AudioEvent& description);
    void OnCollision(engine::SceneObject& other);
    void CleanUp();

    std::string eventName;
    std::shared_ptr<engine::AudioInstance> eventInstance;
    engine::AudioParameters paramSetOnPlay;
    double lastCollisionTime = -1.0;
};

} // namespace vellora
