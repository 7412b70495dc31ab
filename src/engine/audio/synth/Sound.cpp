/*
 * Renders a sound's recipe into 16-bit samples. Synthesize adds the tracks in turn to one
 * floating-point mix, and Finish scales the sum by its loudest sample, so track gains count
 * relative to each other. Within a track, Add finds where notes start, Play renders each tone and
 * its echoes, and Lay sums them into the mix. The tracks share one random generator, so their
 * order affects the result.
 */
#include "engine/audio/synth/Sound.h"

#include "engine/audio/synth/Tone.h"
#include "engine/platform/Random.h"
#include "engine/scene/Math.h"

#include <map>

namespace vellora::engine {
namespace {

constexpr float SamplesPerSecond = AudioClip::SampleRate;
constexpr float Peak = 0.9f;
constexpr int EchoSteps = 3;
constexpr int EchoCount = 4;
/// Seconds over which a sound that does not loop is faded out at its end.
constexpr float ClosingFade = 0.02f;

class Mixdown {
public:
    explicit Mixdown(const Sound& recipe)
        : sound(recipe), channels(sound.Stereo ? 2 : 1),
          frames(static_cast<std::size_t>(sound.Length * SamplesPerSecond)),
          step(sound.Step > 0.0f ? sound.Step : sound.Length), mix(frames * channels) {}

    void Add(const NoteTrack& track) {
        // `value()` throws if the text does not parse.
        const Score score = ParseScore(track.Notes).value();
        // Rounds because the quotient may fall just short of a whole number: 4 s in steps of 0.125
        // s must give 32, not 31.
        const int end = std::min(track.UntilStep, static_cast<int>(std::lround(sound.Length / step)));
        // The keys do not include the instrument, so tones left from the track before would be
        // played in its voice.
        tones.clear();
        // A sound that does not loop strides by `end`, which finishes it after one pass. A parsed
        // score has at least one step, so a looping one always moves on.
        for (int start = track.FromStep; start < end; start += sound.Loop ? score.Steps : end) {
            for (const Note& note : score.Notes) {
                if (start + note.Step < end) {
                    Play(track, note, start + note.Step);
                }
            }
        }
    }

    AudioClip Finish() const {
        // Starts above zero so that a silent mix is not divided by zero.
        float loudest = 1e-6f;
        for (const float sample : mix) {
            loudest = std::max(loudest, std::abs(sample));
        }
        AudioClip clip{static_cast<int>(channels), std::vector<std::int16_t>(mix.size())};
        for (std::size_t index = 0; index < mix.size(); ++index) {
            const std::size_t frame = index / channels;
            const auto framesLeft = static_cast<float>(frames - 1 - frame);
            const float fade = sound.Loop ? 1.0f : Clamp01(framesLeft / (ClosingFade * SamplesPerSecond));
            clip.Samples[index] = static_cast<std::int16_t>(mix[index] * fade * Peak / loudest * 32767.0f);
        }
        return clip;
    }

private:
    void Play(const NoteTrack& track, const Note& note, int atStep) {
        auto& tone = tones[{note.Frequency, note.Steps}];
        if (tone.empty()) {
            tone = RenderTone(track.Plays, note.Frequency, static_cast<float>(note.Steps) * step, random);
        }
        float gain = track.Gain * note.Level;
        Lay(tone, atStep, gain, track.Pan);
        // With an `Echo` of 0.5 the copies have 0.5, 0.25, 0.125 and 0.0625 of the note's gain, at
        // 3, 6, 9 and 12 steps after it.
        for (int echo = 1; echo <= EchoCount && track.Echo > 0.0f; ++echo) {
            gain *= track.Echo;
            Lay(tone, atStep + echo * EchoSteps, gain, echo % 2 ? -0.7f : 0.7f);
        }
    }

    void Lay(const std::vector<float>& tone, int atStep, float gain, float pan) {
        // Maps the pan to a quarter circle, so the squares of both gains add up to the same power
        // anywhere: -1 gives 1 and 0, the middle about 0.71 each. A mono sound ignores the pan.
        const float angle = (pan + 1.0f) * Pi / 4.0f;
        const float gains[] = {sound.Stereo ? gain * std::cos(angle) : gain, gain * std::sin(angle)};
        auto frame = static_cast<std::size_t>(static_cast<double>(atStep) * step * SamplesPerSecond);
        for (const float sample : tone) {
            if (frame >= frames && !sound.Loop) {
                return;
            }
            // In a loop, a tone or echo that passes the end carries on from the start of the mix.
            frame = frame < frames ? frame : frame % frames;
            for (std::size_t channel = 0; channel < channels; ++channel) {
                mix[frame * channels + channel] += sample * gains[channel];
            }
            ++frame;
        }
    }

    const Sound& sound;
    std::size_t channels;
    std::size_t frames;
    float step;
    std::vector<float> mix;
    /// The current track's notes by frequency and length, each rendered once.
    std::map<std::pair<float, int>, std::vector<float>> tones;
    // The fixed seed is what makes the same recipe give the same clip.
    Random random{1};
};

} // namespace

AudioClip Synthesize(const Sound& sound) {
    Mixdown mixdown(sound);
    for (const NoteTrack& track : sound.Tracks) {
        mixdown.Add(track);
    }
    return mixdown.Finish();
}

} // namespace vellora::engine
