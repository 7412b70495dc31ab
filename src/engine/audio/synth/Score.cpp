/*
 * Turns a line of note text into timed notes with frequencies. ParseScore splits the text at
 * whitespace and takes off each "*n"; AddWord then places the word at `Score::Steps`, which is
 * both the length so far and the start of the next word. One bad word makes the whole text fail.
 */
#include "engine/audio/synth/Sound.h"

#include <cmath>
#include <sstream>

namespace vellora::engine {
namespace {

constexpr float ConcertA = 440.0f;

// A letter's index in the string is its semitone above C, the blanks standing for the sharps
// between. "F#3" gives 5 - 9 + 1 - 12 = -15 semitones from A4, about 185 Hz.
std::optional<float> FrequencyOf(const std::string& name) {
    const auto semitone = std::string_view("C D EF G A B").find(name.empty() ? '?' : name.front());
    const std::string accidental = name.size() > 2 ? name.substr(1, name.size() - 2) : "";
    if (semitone == std::string_view::npos || !std::isdigit(name.back()) ||
        (!accidental.empty() && accidental != "#" && accidental != "b")) {
        return std::nullopt;
    }
    const int fromA4 =
        static_cast<int>(semitone) - 9 + (accidental == "#") - (accidental == "b") + 12 * (name.back() - '4');
    return ConcertA * std::exp2(static_cast<float>(fromA4) / 12.0f);
}

bool AddWord(Score& score, const std::string& word, int steps) {
    if (word == "x" || word == "o") {
        score.Notes.push_back({score.Steps, steps, ConcertA, word == "x" ? 1.0f : 0.45f});
    } else if (word == "-") {
        // Lengthens the notes that end exactly here, so each note of a chord is held; after a rest
        // none does, and time just passes.
        for (Note& note : score.Notes) {
            note.Steps += note.Step + note.Steps == score.Steps ? steps : 0;
        }
    } else if (word != ".") {
        std::istringstream chord(word);
        for (std::string name; std::getline(chord, name, '+');) {
            const auto frequency = FrequencyOf(name);
            if (!frequency) {
                return false;
            }
            score.Notes.push_back({score.Steps, steps, *frequency});
        }
    }
    score.Steps += steps;
    return true;
}

} // namespace

std::optional<Score> ParseScore(const std::string& notes) {
    Score score;
    std::istringstream words(notes);
    for (std::string word; words >> word;) {
        const auto star = word.find('*');
        // `atoi` gives 0 where no number follows, so "A4*" is refused like "A4*0".
        const int steps = star == std::string::npos ? 1 : std::atoi(word.c_str() + star + 1);
        if (word != "|" && (steps < 1 || !AddWord(score, word.substr(0, star), steps))) {
            return std::nullopt;
        }
    }
    return score.Steps > 0 ? std::optional(score) : std::nullopt;
}

} // namespace vellora::engine
