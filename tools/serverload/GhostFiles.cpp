#include "serverload/GhostFiles.h"

#include "base/Files.h"
#include "framework/tracks/TrackAssets.h"
#include "framework/tracks/TrackList.h"
#include "ghost/GhostStorage.h"

#include <algorithm>
#include <random>
#include <stdexcept>

namespace vellora::load {
namespace {

/// Ten seconds.
constexpr int Opening = 600;

std::vector<GhostDataPair> ShippedChallengers(const std::filesystem::path& content) {
    std::vector<GhostDataPair> challengers;
    const std::optional<TrackList> tracks = TrackList::Shipped(content);
    for (const TrackIdentifier& track : tracks ? tracks->TrackIdentifiers() : std::vector<TrackIdentifier>{}) {
        for (const std::string& address : track.Challengers) {
            if (const auto file = ReadFile(content / ChallengerLocation(address))) {
                if (auto ghost = GhostStorage::ReadExactly(*file)) {
                    challengers.push_back(std::move(*ghost));
                }
            }
        }
    }
    if (challengers.empty()) {
        throw std::runtime_error("There is no challenger in " + content.string());
    }
    return challengers;
}

std::string FileOf(const GhostDataPair& ghost) {
    Bytes file;
    GhostStorage::WriteToStream(file, ghost);
    return {file.begin(), file.end()};
}

KeyEventStream Stream(const std::vector<SimulationInput>& inputs) {
    KeyEventStream stream;
    for (std::size_t step = 0; step < inputs.size(); ++step) {
        stream.Push(static_cast<int>(step), inputs[step]);
    }
    return stream;
}

} // namespace

GhostFiles::GhostFiles(const std::filesystem::path& content) : challengers(ShippedChallengers(content)) {}

std::string GhostFiles::Longest(const std::string& ghostId, const std::string& playerId, const std::string& nick,
                                int variant) const {
    const GhostDataPair& challenger = challengers.front();
    const std::vector<SimulationInput>& skied = challenger.RaceData.Round.KeyEvents.GetKeyEvents();
    std::vector<SimulationInput> inputs;
    for (int step = 0; step < LongestRun; ++step) {
        inputs.push_back(skied.at(static_cast<std::size_t>(step % Opening)));
        inputs.back().RewindFrames = step > 0 && step % Opening == 0 ? Opening : 0;
    }
    constexpr int Values = SNorm8::MaxRawAbsoluteValue;
    inputs.back().Throttle = SNorm8::FromRaw(static_cast<std::int8_t>(variant % Values));
    inputs.back().SteeringAnalog = SNorm8::FromRaw(static_cast<std::int8_t>(variant / Values % Values));
    GhostDataPair ghost = challenger;
    ghost.GhostId = ghostId;
    ghost.RaceData.PlayerInfo.Id = playerId;
    ghost.RaceData.PlayerInfo.Nick = nick;
    ghost.RaceData.Round.KeyEvents = Stream(inputs);
    return FileOf(ghost);
}

std::string GhostFiles::Large(const std::string& ghostId, std::size_t size, int variant) const {
    std::mt19937 random(static_cast<std::uint32_t>(variant));
    std::uniform_int_distribution<int> raw(-SNorm8::MaxRawAbsoluteValue, SNorm8::MaxRawAbsoluteValue);
    std::vector<SimulationInput> inputs(LongestRun);
    for (SimulationInput& input : inputs) {
        input.SteeringAnalog = SNorm8::FromRaw(static_cast<std::int8_t>(raw(random)));
        input.Throttle = SNorm8::FromRaw(static_cast<std::int8_t>(raw(random)));
    }
    GhostDataPair ghost = challengers.front();
    ghost.GhostId = ghostId;
    ghost.RaceData.PlayerInfo.Id = "0000000000000000";
    ghost.RaceData.Round.KeyEvents = Stream(inputs);
    const std::size_t unpadded = FileOf(ghost).size();
    // Letters that no codec packs.
    std::uniform_int_distribution<int> letter('a', 'z');
    for (std::size_t added = 0; unpadded + added + 8 < size; ++added) {
        ghost.RaceData.PlayerInfo.Nick += static_cast<char>(letter(random));
    }
    return FileOf(ghost);
}

GhostDataPair GhostFiles::AsOwn(int index, const std::string& ghostId, const std::string& playerId,
                                const std::string& nick) const {
    GhostDataPair ghost = challengers.at(static_cast<std::size_t>(index));
    ghost.GhostId = ghostId;
    ghost.RaceData.PlayerInfo.Id = playerId;
    ghost.RaceData.PlayerInfo.Nick = nick;
    return ghost;
}

std::string GhostFiles::Relabelled(int index, const std::string& ghostId, const std::string& playerId,
                                   const std::string& nick) const {
    return FileOf(AsOwn(index, ghostId, playerId, nick));
}

bool GhostFiles::SteersByKeys(int index) const {
    const std::vector<SimulationInput>& inputs =
        challengers.at(static_cast<std::size_t>(index)).RaceData.Round.KeyEvents.GetKeyEvents();
    return std::any_of(inputs.begin(), inputs.end(),
                       [](const SimulationInput& input) { return input.SteeringDigital != SNorm8::Zero; });
}

std::string GhostFiles::Nudged(int index, const std::string& ghostId, const std::string& playerId,
                               const std::string& nick, int variant) const {
    GhostDataPair ghost = AsOwn(index, ghostId, playerId, nick);
    std::vector<SimulationInput> inputs = ghost.RaceData.Round.KeyEvents.GetKeyEvents();
    std::vector<std::size_t> byKeys;
    for (std::size_t step = 0; step < inputs.size(); ++step) {
        if (inputs[step].SteeringDigital != SNorm8::Zero) {
            byKeys.push_back(step);
        }
    }
    if (byKeys.empty()) {
        throw std::runtime_error("The challenger " + ghost.Track + " never steers by the keys");
    }
    SNorm8& steering = inputs[byKeys[static_cast<std::size_t>(variant / 2) % byKeys.size()]].SteeringAnalog;
    constexpr std::int8_t Nudge = 5;
    const std::int8_t wanted = variant % 2 == 0 ? Nudge : -Nudge;
    steering = SNorm8::FromRaw(steering.Raw == wanted ? static_cast<std::int8_t>(-wanted) : wanted);
    ghost.RaceData.Round.KeyEvents = KeyEventStream(std::move(inputs));
    return FileOf(ghost);
}

} // namespace vellora::load
