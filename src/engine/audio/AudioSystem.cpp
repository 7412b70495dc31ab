/*
 * Owns the events, the running instances and the samples they share. An instance asks for a
 * layer's buffer during Update; the first request starts the synthesis on another thread, and
 * later ones collect the result. Global parameters and muted buses are plain lookups that
 * instances consult as they update, so a change takes effect from there. Without a device
 * instances still run through their states, but get no buffers.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <future>

namespace vellora::engine {

/// A sound on its way from the synthesiser's thread to the device.
class AudioSystem::SampleData {
public:
    // The thread works on a reference, so the sound must stay alive and unchanged meanwhile.
    // Destroying the future of std::async waits for the thread, so this object cannot vanish
    // before the work is done.
    explicit SampleData(const Sound& sound) : clip(std::async(std::launch::async, Synthesize, std::cref(sound))) {}

    std::shared_ptr<const AudioBuffer> Buffer(bool wait) {
        // The future gives up its clip only once. After that `buffer` is set, and checking it
        // first keeps the spent future from being touched again.
        if (!buffer && (wait || clip.wait_for(std::chrono::seconds(0)) == std::future_status::ready)) {
            buffer = std::make_shared<AudioBuffer>(clip.get());
        }
        return buffer;
    }

private:
    std::future<AudioClip> clip;
    std::shared_ptr<const AudioBuffer> buffer;
};

AudioSystem::AudioSystem(std::unique_ptr<AudioDevice> output) : device(std::move(output)) {}

AudioSystem::~AudioSystem() = default;

void AudioSystem::Register(std::vector<AudioEvent> authored) {
    for (AudioEvent& event : authored) {
        // The first event of a name stays, and later ones are dropped. The key is a copy, so the
        // stored event keeps the Name that CountPlaying compares.
        events.try_emplace(std::string(event.Name), std::move(event));
    }
}

const AudioEvent* AudioSystem::FindEvent(std::string_view name) const {
    const auto found = events.find(name);
    return found == events.end() ? nullptr : &found->second;
}

std::shared_ptr<AudioInstance> AudioSystem::CreateInstance(const AudioEvent& event) {
    // The list holds a share of its own, which keeps a sound going after the caller drops the
    // pointer.
    return instances.emplace_back(std::make_shared<AudioInstance>(*this, event));
}

void AudioSystem::LoadSampleData(const AudioEvent& event) {
    for (const AudioLayer& layer : event.Layers) {
        if (device) {
            SampleDataOf(layer.Recipe);
        }
    }
}

void AudioSystem::UnloadSampleData(const AudioEvent& event) {
    for (const AudioLayer& layer : event.Layers) {
        // May wait for a synthesis that is still running. Voices keep their share of the buffer
        // and play on, and a later request makes the samples anew.
        samples.erase(&layer.Recipe);
    }
}

float AudioSystem::GlobalParameter(std::string_view name) const {
    const auto found = globals.find(name);
    return found == globals.end() ? 0.0f : found->second;
}

void AudioSystem::SetGlobalParameter(std::string_view name, float value) {
    const auto found = globals.find(name);
    (found == globals.end() ? globals[std::string(name)] : found->second) = value;
}

void AudioSystem::SetBusMuted(std::string_view bus, bool muted) {
    if (muted) {
        mutedBuses.emplace(bus);
    } else {
        mutedBuses.erase(std::string(bus));
    }
}

std::size_t AudioSystem::CountPlaying(std::string_view event) const {
    return static_cast<std::size_t>(std::count_if(instances.begin(), instances.end(), [event](const auto& instance) {
        // Paused, starting and fading instances count as well.
        return instance->event.Name == event && instance->GetState() != AudioInstance::State::Stopped;
    }));
}

void AudioSystem::Update(float seconds) {
    for (const auto& instance : instances) {
        instance->Update(seconds);
    }
    std::erase_if(instances, [](const auto& instance) {
        // A count of 1 means that only this list holds it. A stopped instance that someone still
        // holds stays, so that it can be started again.
        return instance.use_count() == 1 && instance->GetState() == AudioInstance::State::Stopped;
    });
}

AudioSystem::SampleData& AudioSystem::SampleDataOf(const Sound& sound) {
    // Keyed by the address of the sound, not its content: two equal recipes are synthesised
    // separately, and a recipe must not move while its entry exists.
    auto& data = samples[&sound];
    if (!data) {
        data = std::make_unique<SampleData>(sound);
    }
    return *data;
}

std::shared_ptr<const AudioBuffer> AudioSystem::BufferOf(const Sound& sound) {
    // A loopback device has no deadline to miss, and waiting makes its output repeatable.
    return device ? SampleDataOf(sound).Buffer(device->IsLoopback()) : nullptr;
}

} // namespace vellora::engine
