#pragma once

#include "engine/audio/AudioInstance.h"
#include "engine/platform/Random.h"

#include <set>

namespace vellora::engine {

class AudioBuffer;
class AudioDevice;

/// Plays authored events by name. Without a device everything behaves the same, in silence and at no cost.
class AudioSystem {
public:
    explicit AudioSystem(std::unique_ptr<AudioDevice> output);
    ~AudioSystem();

    /// Null when there is no sound.
    AudioDevice* Device() const { return device.get(); }

    /// An event keeps its first registration.
    void Register(std::vector<AudioEvent> authored);
    /// Null for an unknown name.
    const AudioEvent* FindEvent(std::string_view name) const;
    /// The instance is stopped, and must not outlive this system.
    std::shared_ptr<AudioInstance> CreateInstance(const AudioEvent& event);

    /// Has the event's samples made in the background now, not at its first play.
    void LoadSampleData(const AudioEvent& event);
    /// Frees them once they have finished playing.
    void UnloadSampleData(const AudioEvent& event);

    float GlobalParameter(std::string_view name) const;
    void SetGlobalParameter(std::string_view name, float value);

    bool IsBusMuted(std::string_view bus) const { return mutedBuses.contains(bus); }
    void SetBusMuted(std::string_view bus, bool muted);

    /// The plays of the event that have started and not yet ended, fading ones among them.
    std::size_t CountPlaying(std::string_view event) const;

    /// Once a frame, with its real duration.
    void Update(float seconds);

    /// 3D events are panned as this object hears them; without one they are heard as if they had no place.
    Ref<SceneObject> Listener;
    /// Their loudness goes by the distance to this object, or else to the listener.
    Ref<SceneObject> AttenuationObject;

private:
    friend class AudioInstance;
    class SampleData;

    SampleData& SampleDataOf(const Sound& sound);
    /// Null while the samples are being made, and without a device.
    std::shared_ptr<const AudioBuffer> BufferOf(const Sound& sound);

    std::unique_ptr<AudioDevice> device;
    std::map<std::string, AudioEvent, std::less<>> events;
    std::map<const Sound*, std::unique_ptr<SampleData>> samples;
    std::vector<std::shared_ptr<AudioInstance>> instances;
    AudioParameters globals;
    std::set<std::string, std::less<>> mutedBuses;
    /// Its own, so that sound never changes the numbers that the game draws.
    Random random;
};

} // namespace vellora::engine
