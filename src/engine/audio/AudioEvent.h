#pragma once

#include "engine/animation/Curve.h"
#include "engine/audio/synth/Sound.h"

#include <algorithm>
#include <string>

namespace vellora::engine {

/// Multiplies a gain or a pitch by a curve over a parameter: the instance's own of that name, else the global one.
struct Modulation {
    std::string Parameter;
    Curve Factor;
};

/// One of the sounds that an event plays together.
struct AudioLayer {
    Sound Recipe;
    std::string Bus;
    float Gain = 1.0f;
    /// Each play is detuned at random by up to this share.
    float PitchSpread = 0.0f;
    std::vector<Modulation> GainBy;
    std::vector<Modulation> PitchBy;
};

/// What a sound designer authors, and the game starts and stops by name.
struct AudioEvent {
    std::string Name;
    std::vector<AudioLayer> Layers;
    /// Metres: at full loudness within the first, silent beyond the second. Without a range it has no place in space.
    float MinDistance = 0.0f;
    float MaxDistance = 0.0f;
    /// Seconds.
    float FadeIn = 0.0f;
    float FadeOut = 0.08f;

    bool Is3D() const { return MaxDistance > 0.0f; }
    /// Whether it ends by itself.
    bool IsOneshot() const {
        return std::none_of(Layers.begin(), Layers.end(), [](const AudioLayer& layer) { return layer.Recipe.Loop; });
    }
};

/// The events of every .toml file in the folder, whose README describes the form. Throws, naming file and line.
std::vector<AudioEvent> ReadAudioEvents(const std::string& folder);

} // namespace vellora::engine
