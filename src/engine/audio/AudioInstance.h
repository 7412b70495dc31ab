#pragma once

#include "engine/audio/AudioEvent.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"

#include <map>

namespace vellora::engine {

class AudioSystem;
class AudioVoice;
class SceneObject;

/// Values by name; one that was never set reads 0.
using AudioParameters = std::map<std::string, float, std::less<>>;

/// One playing of an event, made by `AudioSystem::CreateInstance`. Once started it plays on when its holder lets go.
class AudioInstance {
public:
    enum class State { Stopped, Starting, Playing, Stopping };

    AudioInstance(AudioSystem& owner, const AudioEvent& played);
    ~AudioInstance();

    State GetState() const { return state; }
    /// It is heard from the audio system's next update, with the parameters set by then.
    void Start();
    void Stop(bool immediate);
    bool IsPaused() const { return paused; }
    void SetPaused(bool value);

    /// Loudness and pitch follow within about a tenth of a second, or with `atOnce` in the next update.
    void SetParameter(const std::string& name, float value, bool atOnce = false);

    /// Of a 3D event. The position follows `Follows` while that exists.
    Vector3 Position{0.0f};
    Ref<SceneObject> Follows;
    float MinDistance;
    float MaxDistance;
    /// 1 shifts the pitch as real air does.
    float DopplerLevel = 0.0f;

private:
    friend class AudioSystem;

    struct Layer {
        std::unique_ptr<AudioVoice> Voice;
        float Gain = 0.0f;
        float Pitch = 1.0f;
        float Detune = 1.0f;
    };

    /// What the event's place does to all its layers.
    struct Placement {
        float Gain = 1.0f;
        float Pitch = 1.0f;
        Vector3 Direction{0.0f};
    };

    void Update(float seconds);
    void UpdateLayer(Layer& layer, const AudioLayer& authored, const Placement& placement, float follow);
    Placement Place(float seconds);
    float Modulate(const std::vector<Modulation>& modulations) const;
    bool HasPlayedOut() const;

    AudioSystem& system;
    const AudioEvent& event;
    std::vector<Layer> layers;
    AudioParameters parameters;
    State state = State::Stopped;
    bool paused = false;
    bool snap = true;
    float fade = 0.0f;
    float age = 0.0f;
    std::optional<float> lastDistance;
};

} // namespace vellora::engine
