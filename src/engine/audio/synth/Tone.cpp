/*
 * Renders a single note sample by sample. RenderTone runs an oscillator through a filter and
 * multiplies the result by an envelope, while two decaying values, `fresh` and `struck`, drive the
 * glides and the fall to the sustain level. The oscillator and the flutter draw from the caller's
 * generator, so the order in which they are built and called is part of the result.
 */
#include "engine/audio/synth/Tone.h"

#include "engine/platform/Random.h"
#include "engine/scene/Math.h"

#include <array>
#include <utility>

namespace vellora::engine {
namespace {

constexpr float Rate = AudioClip::SampleRate;

/// Rounds off the jump of a wave at phase 0, which would otherwise alias.
float EdgeCorrection(float phase, float increment) {
    if (phase < increment) {
        const float t = 1.0f - phase / increment;
        return -t * t;
    }
    const float t = std::max(0.0f, 1.0f - (1.0f - phase) / increment);
    return t * t;
}

// Without the correction the wave would drop from 1 to -1 as the phase wraps. The correction is
// near 1 just before the wrap and -1 just after it, so both sides meet at 0.
float Saw(float phase, float increment) {
    return 2.0f * phase - 1.0f - EdgeCorrection(phase, increment);
}

class Oscillator {
public:
    // The detuned copies start at random phases so that the three waves do not begin in step. Both
    // numbers are drawn even when `Detune` is 0.
    Oscillator(const Instrument& settings, Random& generator)
        : instrument(settings), random(generator), phases{0.0, random.Value(), random.Value()} {}

    /// `fresh` falls from 1 to 0 as the note settles.
    float Next(float frequency, float fresh) {
        if (instrument.Wave == Instrument::Waveform::Noise) {
            return random.Range(-1.0f, 1.0f);
        }
        float sum = Advance(phases[0], frequency, fresh);
        if (instrument.Detune > 0.0f) {
            sum += Advance(phases[1], frequency * (1.0f + instrument.Detune), fresh);
            sum += Advance(phases[2], frequency * (1.0f - instrument.Detune), fresh);
            sum *= 0.5f;
        }
        return sum;
    }

private:
    float Advance(double& turns, float frequency, float fresh) const {
        const float increment = frequency / Rate;
        // The count of turns is not wrapped here, because a wrap would make the overtone jump
        // whenever `OvertoneRatio` is not a whole number. Being a double, it stays precise through
        // long notes.
        turns += increment;
        const auto phase = static_cast<float>(glm::fract(turns));
        switch (instrument.Wave) {
            // Shifted to follow a sine: phases 0, 0.25, 0.5 and 0.75 give 0, 1, 0 and -1.
            case Instrument::Waveform::Triangle: return 4.0f * std::abs(glm::fract(phase + 0.75f) - 0.5f) - 1.0f;
            case Instrument::Waveform::Saw: return Saw(phase, increment);
            // Two saws half a turn apart cancel each other's slope, leaving -1 in the first half
            // and 1 in the second, with both edges already rounded.
            case Instrument::Waveform::Square: return Saw(phase, increment) - Saw(glm::fract(phase + 0.5f), increment);
            default: break;
        }
        const auto overtone = static_cast<float>(glm::fract(turns * instrument.OvertoneRatio));
        return std::sin(2.0f * Pi * phase + instrument.Brightness * fresh * std::sin(2.0f * Pi * overtone));
    }

    const Instrument& instrument;
    Random& random;
    std::array<double, 3> phases;
};

/// A two-pole state-variable filter that stays stable while its cut-off moves.
class Filter {
public:
    Filter(Instrument::FilterKind filterKind, float resonance) : kind(filterKind), damping(1.0f / resonance) {}

    // The tangent goes to infinity at half the sample rate, so the cut-off is held at 0.45 of it.
    void Tune(float cutoff) { slope = std::tan(Pi * std::min(cutoff / Rate, 0.45f)); }

    // The high output is solved first from the input and both stored states, and the other two
    // follow from it. Each call moves the states on by one sample, so it must be called exactly
    // once per sample.
    float Next(float input) {
        const float high = (input - (damping + slope) * bandState - lowState) / (1.0f + slope * (damping + slope));
        const float band = slope * high + bandState;
        const float low = slope * band + lowState;
        bandState = slope * high + band;
        lowState = slope * band + low;
        // The order must match `FilterKind`. Multiplying by the damping keeps the band's peak at
        // the input's level whatever the resonance.
        return std::array{input, low, band * damping, high}[static_cast<std::size_t>(kind)];
    }

private:
    Instrument::FilterKind kind;
    float damping;
    float slope = 0.0f;
    float bandState = 0.0f;
    float lowState = 0.0f;
};

/// Drifts smoothly between random values from 0 to 1.
class Wander {
public:
    Wander(float turnsPerSecond, Random& generator) : increment(turnsPerSecond / Rate), random(generator) {}

    float Next() {
        progress += increment;
        if (progress >= 1.0f) {
            progress = 0.0f;
            // The old target becomes the new start, so the value runs on without a jump.
            from = std::exchange(to, random.Value());
        }
        return Lerp(from, to, SmoothStep(progress));
    }

private:
    float increment;
    Random& random;
    float from = random.Value();
    float to = random.Value();
    float progress = 0.0f;
};

/// Equal in power with its mirror image, so a release laid over an attack of the same length keeps noise level.
float Ramp(float share) {
    return share >= 1.0f ? 1.0f : std::sin(0.5f * Pi * share);
}

/// The next value of an exponential decay, cut off before it gets slow to compute with.
float Decayed(float value, float factor) {
    return value > 1e-6f ? value * factor : 0.0f;
}

} // namespace

std::vector<float> RenderTone(const Instrument& instrument, float frequency, float heldSeconds, Random& random) {
    const float duration = heldSeconds + instrument.Release;
    // The factor for one sample: after `GlideTime` seconds the value has fallen to about 0.37.
    const float glideFactor = std::exp(-1.0f / (instrument.GlideTime * Rate));
    const float decayFactor = std::exp(-1.0f / (instrument.Decay * Rate));
    Oscillator oscillator(instrument, random);
    Filter filter(instrument.Filter, instrument.Resonance);
    Wander wander(instrument.FlutterRate, random);

    std::vector<float> samples(static_cast<std::size_t>(duration * Rate));
    float fresh = 1.0f;
    float struck = 1.0f;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        // The cut-off moves slowly enough to skip the tangent for most samples. Index 0 is
        // included, so the filter is tuned before its first use.
        if (index % 16 == 0) {
            filter.Tune(Lerp(instrument.Cutoff.To, instrument.Cutoff.From, fresh));
        }
        const float time = static_cast<float>(index) / Rate;
        // Attack, release, decay and flutter multiply. With a `Sustain` of 0.5, the decay part
        // stands at about 0.68 after `Decay` seconds. The release ramp reaches its end at
        // `duration`, which is why that includes the release time.
        const float level = Ramp(time / instrument.Attack) * Ramp((duration - time) / instrument.Release) *
                            Lerp(instrument.Sustain, 1.0f, struck) * (1.0f - instrument.Flutter * wander.Next());
        const float pitch = frequency * Lerp(instrument.Bend.To, instrument.Bend.From, fresh);
        samples[index] = level * filter.Next(oscillator.Next(pitch, fresh));
        fresh = Decayed(fresh, glideFactor);
        struck = Decayed(struck, decayFactor);
    }
    return samples;
}

} // namespace vellora::engine
