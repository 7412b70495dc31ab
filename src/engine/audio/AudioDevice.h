#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Math.h"

#include <memory>

namespace vellora::engine {

/// A clip in the device's memory. It must not outlive the device.
class AudioBuffer {
public:
    explicit AudioBuffer(const AudioClip& clip);
    ~AudioBuffer();
    AudioBuffer(const AudioBuffer&) = delete;
    AudioBuffer& operator=(const AudioBuffer&) = delete;

private:
    friend class AudioVoice;

    unsigned name = 0;
};

/// One buffer being played, from construction to destruction. Changes of gain are ramped by the mixer.
class AudioVoice {
public:
    struct Settings {
        float Gain = 0.0f;
        float Pitch = 1.0f;
        /// Towards the sound, in the listener's space; zero for a sound in the listener's head.
        Vector3 Direction{0.0f};
    };

    AudioVoice(std::shared_ptr<const AudioBuffer> samples, bool loop, const Settings& settings);
    ~AudioVoice();
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;

    void Apply(const Settings& settings);
    void SetPaused(bool paused);
    bool HasEnded() const;

private:
    std::shared_ptr<const AudioBuffer> buffer;
    /// 0 when the device had no voice to spare.
    unsigned name = 0;
};

/// The mixer and where its output goes. A process has one at a time.
class AudioDevice {
public:
    /// The system's default output; null, after one console line, when there is none.
    static std::unique_ptr<AudioDevice> OpenSpeakers();
    /// A device that plays nothing and mixes only when asked to `Render`.
    static std::unique_ptr<AudioDevice> OpenLoopback();
    ~AudioDevice();

    bool IsLoopback() const;
    /// Of a loopback device: the next stretch of output, as stereo floats at `AudioClip::SampleRate`.
    std::vector<float> Render(int frames);
    void SetSuspended(bool suspended);

private:
    struct Handles;

    explicit AudioDevice(std::unique_ptr<Handles> opened);

    std::unique_ptr<Handles> handles;
};

} // namespace vellora::engine
