/*
 * Reads authored sound events from TOML files into plain structures that keep no tie to the parsed
 * text. Each event reads its layers, each layer its tracks, and the small Read helpers at the
 * bottom copy single values. A missing key leaves the target as it was, and defaults and overrides
 * rest on that: the more general table is read first and the more specific one over it. Values of
 * the wrong kind that reach Refuse end the whole load with an exception.
 */
#include "engine/audio/AudioEvent.h"

#include <fmt/core.h>
#include <toml++/toml.h>

#include <filesystem>

namespace vellora::engine {
namespace {

using View = toml::node_view<const toml::node>;

// Gives messages such as `steps.toml:12: an unknown choice`. As it never returns, callers may use
// the checked value right after it.
[[noreturn]] void Refuse(const toml::node& node, std::string_view reason) {
    const auto& source = node.source();
    throw std::runtime_error(fmt::format("{}:{}: {}", source.path ? *source.path : "", source.begin.line, reason));
}

// Keeps the old value when the key is absent. Lossless conversions are accepted, so `gain = 1` can
// fill a float.
template <typename T>
void Read(View view, T& value) {
    if (!view) {
        return;
    }
    const auto read = view.value<T>();
    if (!read) {
        Refuse(*view.node(), "a value of the wrong type");
    }
    value = *read;
}

/// One number, or the two between which it glides.
void Read(View view, Glide& glide) {
    // `200` sets both ends to 200, and `[200, 400]` glides from 200 to 400. With a single element,
    // `To` keeps its earlier value.
    Read(view.is_array() ? view[0] : view, glide.From);
    Read(view.is_array() ? view[1] : view, glide.To);
}

// The position in `names` becomes the enum's value, so the list must follow the enum's order:
// "saw" is at index 2 and gives the enumerator with value 2. A value that is not a string is
// refused as well.
template <typename Enum>
void ReadChoice(View view, Enum& value, std::initializer_list<std::string_view> names) {
    if (!view) {
        return;
    }
    const auto found = std::find(names.begin(), names.end(), view.value_or(std::string_view()));
    if (found == names.end()) {
        Refuse(*view.node(), "an unknown choice");
    }
    value = static_cast<Enum>(found - names.begin());
}

template <typename Visit>
void ForEach(View list, Visit visit) {
    // Indexing past the end, or into something that is not an array, yields an empty view, so a
    // missing list simply has no visits.
    for (std::size_t index = 0; list[index]; ++index) {
        visit(list[index]);
    }
}

void ReadInstrument(View table, Instrument& instrument) {
    ReadChoice(table["wave"], instrument.Wave, {"sine", "triangle", "saw", "square", "noise"});
    ReadChoice(table["filter"], instrument.Filter, {"none", "low", "band", "high"});
    Read(table["bend"], instrument.Bend);
    Read(table["cutoff"], instrument.Cutoff);
    // The first pair alone sets the element type, so each member listed here must have the same
    // type as GlideTime.
    for (const auto& [key, member] : {std::pair{"glide", &Instrument::GlideTime},
                                      {"resonance", &Instrument::Resonance},
                                      {"detune", &Instrument::Detune},
                                      {"overtone", &Instrument::OvertoneRatio},
                                      {"brightness", &Instrument::Brightness},
                                      {"attack", &Instrument::Attack},
                                      {"decay", &Instrument::Decay},
                                      {"sustain", &Instrument::Sustain},
                                      {"release", &Instrument::Release},
                                      {"flutter", &Instrument::Flutter},
                                      {"flutterRate", &Instrument::FlutterRate}}) {
        Read(table[key], instrument.*member);
    }
}

// Serves both instruments and tracks, so an instrument may also preset notes, gain, pan, echo and
// steps.
void ReadPlaying(View table, NoteTrack& track) {
    ReadInstrument(table, track.Plays);
    Read(table["notes"], track.Notes);
    Read(table["gain"], track.Gain);
    Read(table["pan"], track.Pan);
    Read(table["echo"], track.Echo);
    Read(table["from"], track.FromStep);
    Read(table["until"], track.UntilStep);
}

NoteTrack ReadTrack(View table, const toml::table& file) {
    NoteTrack track;
    if (const auto name = table["use"].value<std::string>()) {
        const View instrument = file["instrument"][*name];
        if (!instrument) {
            Refuse(*table.node(), "an unknown instrument");
        }
        // Read before the track's own table, which then overrides it: with a gain of 0.5 here, a
        // track that says 0.8 gets 0.8, and one that says nothing keeps 0.5. A `use` inside the
        // instrument is not followed.
        ReadPlaying(instrument, track);
    }
    ReadPlaying(table, track);
    // Checked while loading, so that bad notes are reported with the track's file and line.
    if (!ParseScore(track.Notes)) {
        Refuse(*table.node(), "unreadable notes");
    }
    return track;
}

/// From `Parameter = [[value, factor], ...]`.
void ReadModulations(View table, std::vector<Modulation>& modulations) {
    if (!table.is_table()) {
        return;
    }
    for (const auto& [parameter, list] : *table.as_table()) {
        std::vector<Curve::Point> points;
        // A number missing from a pair counts as 0.
        ForEach(View(list), [&](View pair) { points.emplace_back(pair[0].value_or(0.0f), pair[1].value_or(0.0f)); });
        modulations.push_back({std::string(parameter.str()), Curve::Linear(points)});
    }
}

AudioLayer ReadLayer(View table, View event, const toml::table& file) {
    AudioLayer layer{.Bus = file["bus"].value_or(std::string())};
    // The event comes first, so a layer's bus replaces the event's, which replaces the file's.
    // Modulations add up instead: if both tables name one parameter, both curves apply, and
    // factors of 0.5 and 0.5 give 0.25.
    for (const View source : {event, table}) {
        Read(source["bus"], layer.Bus);
        ReadModulations(source["gainBy"], layer.GainBy);
        ReadModulations(source["pitchBy"], layer.PitchBy);
    }
    Read(table["gain"], layer.Gain);
    Read(table["pitchSpread"], layer.PitchSpread);
    Read(table["length"], layer.Recipe.Length);
    Read(table["step"], layer.Recipe.Step);
    Read(table["loop"], layer.Recipe.Loop);
    Read(table["stereo"], layer.Recipe.Stereo);
    ForEach(table["tracks"], [&](View track) { layer.Recipe.Tracks.push_back(ReadTrack(track, file)); });
    // An instance compares its age with the length while a layer has no voice. With a length of 0,
    // a sound that does not loop would count as played out before its first update.
    if (layer.Recipe.Length <= 0.0f || layer.Recipe.Tracks.empty()) {
        Refuse(*table.node(), "a layer needs a length and tracks");
    }
    return layer;
}

AudioEvent ReadEvent(View table, const toml::table& file) {
    AudioEvent event;
    Read(table["name"], event.Name);
    // Without a range both distances stay 0, and the event is not 3D.
    Read(table["range"][0], event.MinDistance);
    Read(table["range"][1], event.MaxDistance);
    Read(table["fadeIn"], event.FadeIn);
    Read(table["fadeOut"], event.FadeOut);
    ForEach(table["layer"], [&](View layer) { event.Layers.push_back(ReadLayer(layer, table, file)); });
    return event;
}

} // namespace

std::vector<AudioEvent> ReadAudioEvents(const std::string& folder) {
    std::vector<AudioEvent> events;
    // Subfolders are not entered, and the order of the files is unspecified.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".toml") {
            // The views passed down point into this table, so it has to live until its events are
            // read.
            const toml::table file = toml::parse_file(entry.path().string());
            ForEach(file["event"], [&](View event) { events.push_back(ReadEvent(event, file)); });
        }
    }
    return events;
}

} // namespace vellora::engine
