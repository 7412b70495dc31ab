/*
 * Wraps OpenAL: a device with its context, clips uploaded as buffers, and sources that play them.
 * Opening a device makes its context current, and the buffer and voice calls act on that current
 * context, so the device has to come first and go last. A voice shares ownership of its buffer and
 * is steered through Apply. Speakers mix by themselves, while a loopback device advances only
 * through Render.
 */
#include "engine/audio/AudioDevice.h"

#include "base/Console.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace vellora::engine {

AudioBuffer::AudioBuffer(const AudioClip& clip) {
    alGenBuffers(1, &name);
    // The size is in bytes over all channels: one second of stereo is 64000 samples, hence 128000
    // bytes. OpenAL copies them, so the clip may go afterwards.
    alBufferData(name, clip.Channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, clip.Samples.data(),
                 static_cast<ALsizei>(clip.Samples.size() * sizeof(std::int16_t)), AudioClip::SampleRate);
}

AudioBuffer::~AudioBuffer() {
    alDeleteBuffers(1, &name);
}

AudioVoice::AudioVoice(std::shared_ptr<const AudioBuffer> samples, bool loop, const Settings& settings)
    : buffer(std::move(samples)) {
    alGenSources(1, &name);
    alSourcei(name, AL_BUFFER, static_cast<ALint>(buffer->name));
    alSourcei(name, AL_LOOPING, loop);
    // Positions count from the listener, which is why Apply can pass a direction in the listener's
    // space.
    alSourcei(name, AL_SOURCE_RELATIVE, AL_TRUE);
    // Applied before playback starts, so that the first samples already have the right gain, pitch
    // and place.
    Apply(settings);
    alSourcePlay(name);
}

// The source is deleted before the member `buffer` lets go, as OpenAL refuses to delete a buffer
// that a source still uses.
AudioVoice::~AudioVoice() {
    alSourceStop(name);
    alDeleteSources(1, &name);
}

void AudioVoice::Apply(const Settings& settings) {
    alSourcef(name, AL_GAIN, settings.Gain);
    alSourcef(name, AL_PITCH, settings.Pitch);
    // The mixer's space is right-handed.
    alSource3f(name, AL_POSITION, settings.Direction.x, settings.Direction.y, -settings.Direction.z);
}

void AudioVoice::SetPaused(bool paused) {
    // Playing a stopped source would start it from the beginning. The same happens to one that is
    // already playing, so callers resume only what they paused.
    if (!HasEnded()) {
        (paused ? alSourcePause : alSourcePlay)(name);
    }
}

bool AudioVoice::HasEnded() const {
    // The query leaves this value alone when the source name is invalid, so a voice that got no
    // source reads as ended.
    ALint state = AL_STOPPED;
    alGetSourcei(name, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED;
}

struct AudioDevice::Handles {
    Handles(ALCdevice* device, const ALCint* attributes, bool loopback)
        : Device(device), Context(device ? alcCreateContext(device, attributes) : nullptr), IsLoopback(loopback) {}

    ~Handles() {
        // The context must no longer be current when it is destroyed, and must be gone before its
        // device closes. Either may be null after a failed opening.
        if (Context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(Context);
        }
        if (Device) {
            alcCloseDevice(Device);
        }
    }

    ALCdevice* Device;
    ALCcontext* Context;
    bool IsLoopback;
};

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
    const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    auto opened = std::make_unique<Handles>(alcOpenDevice(nullptr), attributes, false);
    if (!opened->Context) {
        Console::Warning("There is no audio device, so the game runs without sound.");
        return nullptr;
    }
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(opened)));
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 AudioClip::SampleRate,
                                 0};
    auto opened = std::make_unique<Handles>(alcLoopbackOpenDeviceSOFT(nullptr), attributes, true);
    if (!opened->Context) {
        throw std::runtime_error("The mixer has no loopback device.");
    }
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(opened)));
}

AudioDevice::AudioDevice(std::unique_ptr<Handles> opened) : handles(std::move(opened)) {
    alcMakeContextCurrent(handles->Context);
    // Loudness over distance is the audio system's business; the mixer only pans.
    alDistanceModel(AL_NONE);
}

// Defined here, where Handles is a complete type that the unique_ptr can delete.
AudioDevice::~AudioDevice() = default;

bool AudioDevice::IsLoopback() const {
    return handles->IsLoopback;
}

std::vector<float> AudioDevice::Render(int frames) {
    // Two floats a frame, matching the stereo format asked for in OpenLoopback: 32000 frames are
    // one second and 64000 floats.
    std::vector<float> samples(2 * static_cast<std::size_t>(frames));
    alcRenderSamplesSOFT(handles->Device, samples.data(), frames);
    return samples;
}

void AudioDevice::SetSuspended(bool suspended) {
    if (!IsLoopback()) {
        (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(handles->Device);
    }
}

} // namespace vellora::engine
