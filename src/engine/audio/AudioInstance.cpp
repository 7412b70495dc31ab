/*
 * Plays one event by steering a voice for each of its layers. Start only prepares the state;
 * Update, called by the audio system, then moves the fade, places the sound relative to the
 * listener, and lets gain and pitch glide towards their targets. Voices are created there too,
 * once a layer is audible and its samples are ready. `layers` runs parallel to the event's own
 * list, so one index serves both.
 */
#include "engine/audio/AudioInstance.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/SceneObject.h"

namespace vellora::engine {
namespace {

/// The time constant with which a layer follows its parameters, in seconds.
constexpr float FollowTime = 0.05f;
// About -80 dB. A gliding gain approaches zero without arriving, so anything below this is treated
// as silence.
constexpr float Inaudible = 1e-4f;
constexpr float SpeedOfSound = 330.0f;
/// In m/s; anything faster is a cut, not a movement.
constexpr float FastestApproach = 70.0f;

} // namespace

// The event is kept by reference and must outlive the instance. The distances are copied, so they
// can be changed for this instance alone.
AudioInstance::AudioInstance(AudioSystem& owner, const AudioEvent& played)
    : MinDistance(played.MinDistance), MaxDistance(played.MaxDistance), system(owner), event(played) {}

// Defined here because the header only declares AudioVoice, and deleting the voices needs the full
// type.
AudioInstance::~AudioInstance() = default;

void AudioInstance::Start() {
    layers.clear();
    for (const AudioLayer& authored : event.Layers) {
        // A spread of 0.1 gives a factor between 0.9 and 1.1, fixed until the next Start.
        layers.push_back({.Detune = 1.0f + system.random.Range(-authored.PitchSpread, authored.PitchSpread)});
    }
    state = State::Starting;
    fade = event.FadeIn > 0.0f ? 0.0f : 1.0f;
    age = 0.0f;
    snap = true;
}

void AudioInstance::Stop(bool immediate) {
    // An instance that is still Starting has not been heard, so there is nothing to fade out.
    if (immediate || state == State::Starting) {
        layers.clear();
        state = State::Stopped;
    } else if (state == State::Playing) {
        state = State::Stopping;
    }
}

void AudioInstance::SetPaused(bool value) {
    // Voices are told only of a change, as resuming one that already plays would start it over.
    if (std::exchange(paused, value) == value) {
        return;
    }
    for (const Layer& layer : layers) {
        if (layer.Voice) {
            layer.Voice->SetPaused(paused);
        }
    }
}

void AudioInstance::SetParameter(const std::string& name, float value, bool atOnce) {
    parameters[name] = value;
    snap = snap || atOnce;
}

void AudioInstance::Update(float seconds) {
    // Time stands still during a pause, so a fade-out also waits until the instance is resumed.
    if (state == State::Stopped || paused) {
        return;
    }
    // A fade's last step is left to the mixer for one update, so that the voice ends in silence.
    if ((state == State::Stopping && fade == 0.0f) || HasPlayedOut()) {
        Stop(true);
        return;
    }
    const bool stopping = state == State::Stopping;
    state = stopping ? state : State::Playing;
    // With a FadeOut of 0.08, an update of 0.016 s moves the fade by 0.2, which makes five updates
    // from full to silent. The lower bound avoids dividing by zero and turns a fade of 0 into a
    // single step.
    fade =
        MoveTowards(fade, stopping ? 0.0f : 1.0f, seconds / std::max(stopping ? event.FadeOut : event.FadeIn, 1e-3f));
    age += seconds;

    const Placement placement = Place(seconds);
    // The exponential makes the glide independent of the frame rate: 0.05 s covers about 63% of
    // the way, whether in one update or several. `snap` covers all of it, once.
    const float follow = std::exchange(snap, false) ? 1.0f : 1.0f - std::exp(-seconds / FollowTime);
    for (std::size_t index = 0; index < layers.size(); ++index) {
        UpdateLayer(layers[index], event.Layers[index], placement, follow);
    }
}

void AudioInstance::UpdateLayer(Layer& layer, const AudioLayer& authored, const Placement& placement, float follow) {
    // Muting only moves the target to zero. A voice that exists plays on silently, so unmuting
    // finds it further along.
    const float gain = system.IsBusMuted(authored.Bus) ? 0.0f : authored.Gain * Modulate(authored.GainBy);
    layer.Gain = Lerp(layer.Gain, gain * placement.Gain, follow);
    layer.Pitch = Lerp(layer.Pitch, layer.Detune * Modulate(authored.PitchBy) * placement.Pitch, follow);

    const AudioVoice::Settings settings{layer.Gain > Inaudible ? layer.Gain * fade : 0.0f, layer.Pitch,
                                        placement.Direction};
    if (layer.Voice) {
        layer.Voice->Apply(settings);
    } else if (settings.Gain > 0.0f) {
        // Null while the samples are still being made or when there is no device; the next update
        // tries again.
        if (auto buffer = system.BufferOf(authored.Recipe)) {
            // A loop begins in the middle of a wave, so it comes in from silence.
            const AudioVoice::Settings first = authored.Recipe.Loop ? AudioVoice::Settings{} : settings;
            layer.Voice = std::make_unique<AudioVoice>(std::move(buffer), authored.Recipe.Loop, first);
        }
    }
}

AudioInstance::Placement AudioInstance::Place(float seconds) {
    if (!event.Is3D() || !system.Listener) {
        return {};
    }
    // Written back, so that the sound stays at its last place when the followed object is gone.
    Position = Follows ? Follows->GetTransform().Position() : Position;
    const Transform& ears = system.Listener->GetTransform();
    const Transform& measuredFrom = system.AttenuationObject ? system.AttenuationObject->GetTransform() : ears;
    const float distance = glm::distance(Position, measuredFrom.Position());
    // With a range of 2 to 10, a distance of 4 gives a nearness of 0.75 and a gain of 0.5625.
    const float nearness = 1.0f - InverseLerp(MinDistance, MaxDistance, distance);

    // Positive while the sound comes closer. The first placement has no earlier distance and gives
    // 0. At a DopplerLevel of 1, 33 m/s raises the pitch to 1.1.
    const float approach = seconds > 0.0f ? (lastDistance.value_or(distance) - distance) / seconds : 0.0f;
    lastDistance = distance;
    return {.Gain = nearness * nearness,
            .Pitch = std::abs(approach) < FastestApproach ? 1.0f + DopplerLevel * approach / SpeedOfSound : 1.0f,
            .Direction = Normalized(glm::conjugate(ears.Rotation()) * (Position - ears.Position()))};
}

float AudioInstance::Modulate(const std::vector<Modulation>& modulations) const {
    float factor = 1.0f;
    for (const auto& [name, curve] : modulations) {
        const auto own = parameters.find(name);
        factor *= curve.Evaluate(own != parameters.end() ? own->second : system.GlobalParameter(name));
    }
    return factor;
}

bool AudioInstance::HasPlayedOut() const {
    for (std::size_t index = 0; index < layers.size(); ++index) {
        const Sound& recipe = event.Layers[index].Recipe;
        const AudioVoice* voice = layers[index].Voice.get();
        // A layer without a voice, be it silent or not yet synthesised, is timed by the instance's
        // age, so it cannot keep the event alive for longer than its length.
        if (recipe.Loop || (voice ? !voice->HasEnded() : age < recipe.Length)) {
            return false;
        }
    }
    return true;
}

} // namespace vellora::engine
