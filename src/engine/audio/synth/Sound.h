#pragma once

#include "engine/audio/AudioClip.h"

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace vellora::engine {

/// A value that starts at `From` with each note and settles at `To`.
struct Glide {
    float From = 1.0f;
    float To = 1.0f;
};

/// How one note sounds. Times are seconds; `GlideTime` and `Decay` are time constants.
struct Instrument {
    enum class Waveform { Sine, Triangle, Saw, Square, Noise };
    enum class FilterKind { None, LowPass, BandPass, HighPass };

    Waveform Wave = Waveform::Sine;
    /// A factor on the note's frequency.
    Glide Bend;
    float GlideTime = 0.1f;
    /// Adds two copies, this share higher and lower.
    float Detune = 0.0f;
    /// Frequency modulation by a multiple of the note; its depth fades with `GlideTime`. For bells and keys.
    float OvertoneRatio = 1.0f;
    float Brightness = 0.0f;

    FilterKind Filter = FilterKind::None;
    /// Hertz.
    Glide Cutoff{1000.0f, 1000.0f};
    float Resonance = 0.7f;

    float Attack = 0.004f;
    float Decay = 0.2f;
    /// The level, 0 to 1, that a held note decays to.
    float Sustain = 1.0f;
    float Release = 0.05f;
    /// The share of the loudness that wanders at random, and how many times a second it turns.
    float Flutter = 0.0f;
    float FlutterRate = 1.0f;
};

/// One instrument's line in a sound.
struct NoteTrack {
    Instrument Plays;
    /// One word a step: a note ("A4", "F#3", "Bb2"), a chord ("C4+E4"), "x" for a hit and "o" for a soft one, "-" to
    /// hold and "." to rest. "*n" after a word makes it n steps long, and "|" is only for the eye.
    std::string Notes = "x";
    /// In a looping sound the notes repeat through this range of steps; elsewhere they are played once from its start.
    int FromStep = 0;
    int UntilStep = std::numeric_limits<int>::max();
    float Gain = 1.0f;
    /// -1 is left and 1 right.
    float Pan = 0.0f;
    /// The level of each echo against the last. They come three steps apart, from side to side.
    float Echo = 0.0f;
};

/// The recipe of a clip: a sound effect or a piece of music.
struct Sound {
    /// Seconds.
    float Length = 0.0f;
    /// Seconds; 0 for one step as long as the sound.
    float Step = 0.0f;
    /// What rings past the end of a loop is heard at its start, so it has no seam.
    bool Loop = false;
    bool Stereo = false;
    std::vector<NoteTrack> Tracks;
};

struct Note {
    int Step = 0;
    int Steps = 1;
    /// Hertz.
    float Frequency = 0.0f;
    float Level = 1.0f;
};

struct Score {
    std::vector<Note> Notes;
    int Steps = 0;
};

/// None for a text without a step or with a word that is no note.
std::optional<Score> ParseScore(const std::string& notes);

/// The same clip every time, scaled to nearly full range. Any thread may call it.
AudioClip Synthesize(const Sound& sound);

} // namespace vellora::engine
