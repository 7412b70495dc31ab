/*
 * Reads a player's run from either of two sources, a text list of inputs or a ghost file, into the
 * same structure, so that a replay need not know where it came from. Read picks the parser by the
 * file's extension.
 */
#include "replay/RecordedRun.h"

#include "ghost/GhostStorage.h"
#include "replay/Words.h"

namespace vellora::replay {
namespace {

SkiSettings ReadSki(Words& words) {
    if (words.Next() != "ski") {
        throw FormatError("an input list begins with \"ski Carve Grip Speed\"");
    }
    return {words.Number<int32_t>(), words.Number<int32_t>(), words.Number<int32_t>()};
}

// Braces evaluate their initialisers from left to right, so the words are consumed in the order
// written here. Function arguments in parentheses would not guarantee that.
RecordedRun::Step ReadStep(Words& words) {
    return {words.Number<int32_t>(),
            {.SteeringAnalog = SNorm8::FromRaw(words.Number<int8_t>()),
             .SteeringDigital = SNorm8::FromRaw(words.Number<int8_t>()),
             .Throttle = SNorm8::FromRaw(words.Number<int8_t>()),
             .Jump = words.Flag(),
             .QuickCheckpoint = words.Flag(),
             .RewindFrames = words.Number<int32_t>(),
             .Respawn = words.Flag()}};
}

} // namespace

RecordedRun RecordedRun::FromInputList(std::string_view text) {
    std::optional<RecordedRun> run;
    ForEachLine(text, [&run](std::string_view line) {
        Words words(line);
        // The first line fills the optional with the skis, and each later one adds a step.
        if (run) {
            run->Steps.push_back(ReadStep(words));
        } else {
            run = RecordedRun{ReadSki(words)};
        }
        words.ExpectEnd();
    });
    if (!run) {
        throw FormatError("the input list is empty");
    }
    return std::move(*run);
}

RecordedRun RecordedRun::FromGhost(ByteView file) {
    const auto ghost = GhostStorage::ReadFromStream(file);
    if (!ghost) {
        throw FormatError("this is no ghost of a known version");
    }
    RecordedRun run{ghost->RaceData.SkiSettings};
    for (const SimulationInput& input : ghost->RaceData.Round.KeyEvents.GetKeyEvents()) {
        // The inputs of a ghost are numbered by their position, starting at 0: the third one is
        // added when the list holds two steps and so becomes step 2.
        run.Steps.push_back({int32_t(run.Steps.size()), input});
    }
    return run;
}

RecordedRun RecordedRun::Read(const std::filesystem::path& file) {
    return ParseFile(file, [&file](ByteView bytes) {
        return file.extension() == ".ghost" ? FromGhost(bytes) : FromInputList(AsText(bytes));
    });
}

} // namespace vellora::replay
