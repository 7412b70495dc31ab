/*
 * Turns a course's challengers into recorded ghosts and derives the track's medal times from their
 * results. Rank by rank, an autopilot with the skill of that rank skis a simulated run to the
 * finish, and the record of the run is packed together with the challenger's name, outfit and ski
 * settings. Ranks go from slowest to fastest, which the recording enforces and the medal times
 * rely on. A mishap or too small a gain ends the whole recording with a CourseError that carries a
 * line of the course's file.
 */
#include "bake/Challengers.h"

#include "autopilot/Autopilot.h"
#include "engine/platform/Guid.h"
#include "playback/Run.h"
#include "track/Hash.h"

#include <fmt/core.h>

#include <algorithm>

namespace vellora::Bake {
namespace {

// Indexed by rank, so the order here is that of the challengers in the description. With the
// challenger's own ski settings, each entry has to finish at least 250 ms ahead of the one above
// it, or RecordChallengers throws. Changing an entry can therefore stop a course from baking, and
// changing the second, fourth or fifth moves a medal.
constexpr Skill Ladder[CourseDescription::ChallengerCount] = {
    {.UsesKeys = true, .ReactionSteps = 15, .FlagClearance = 10, .TuckShare = 0.6f},
    Skill::Clumsy,
    {.UsesKeys = true, .ReactionSteps = 10, .FlagClearance = 3, .TuckShare = 0.85f},
    {.UsesKeys = true, .ReactionSteps = 5, .FlagClearance = 3, .TuckShare = 0.93f},
    Skill::Keyboard,
    Skill::Expert,
};

constexpr std::pair<const char*, InventoryItemType> Slots[] = {
    {"helmet", InventoryItemType::Helmet}, {"goggles", InventoryItemType::Goggles}, {"suit", InventoryItemType::Suit},
    {"skis", InventoryItemType::Ski},      {"gloves", InventoryItemType::Gloves},   {"taunt", InventoryItemType::Taunt},
    {"trail", InventoryItemType::Trail},   {"medal", InventoryItemType::Medal},     {"icon", InventoryItemType::Icon}};

// A slot that the outfit does not mention keeps what a new PlayerLoadout holds for it.
PlayerLoadout LoadoutOf(const ChallengerDescription& challenger) {
    PlayerLoadout loadout;
    for (const auto& [slot, type] : Slots) {
        if (const auto item = challenger.Outfit.find(slot); item != challenger.Outfit.end()) {
            loadout.SetItemId(type, item->second);
        }
    }
    return loadout;
}

/// The ids have the form of a player's, and stay the same from bake to bake: profiles remember whom they have beaten.
void Identify(GhostDataPair& ghost, size_t rank) {
    // Only the purpose, the track's name and the rank go into the hash: rank 2 on a track named
    // Alp hashes "Ghost/Alp/2". A new name, outfit or time thus leaves the ids alone, while
    // swapping two challengers swaps whom a profile has beaten.
    const auto digest = [&](std::string_view purpose) {
        return Hash::CalculateFor(AsBytes(fmt::format("{}/{}/{}", purpose, ghost.Track, rank)));
    };
    std::string& playerId = ghost.RaceData.PlayerInfo.Id;
    playerId = digest("Challenger").substr(0, 16);
    // Has to come before the transform below, because playerId refers to the field itself and the
    // ghost's id starts with the digits as the digest gives them.
    ghost.GhostId = playerId + "-" + engine::Guid::Parse(digest("Ghost")).value().ToString();
    std::transform(playerId.begin(), playerId.end(), playerId.begin(), [](char c) { return std::toupper(c); });
}

/// Stops at the first mishap, which it reports with the line of the section in which it happened.
RaceGameDataSingleRound SkiCleanly(const CourseDescription& course, size_t rank, LoadedTrack& track,
                                   const SkiSettings& skis) {
    Autopilot pilot(track.Race(), skis, Ladder[rank]);
    Run run(track, skis);
    while (!run.Frame().HasFinished()) {
        run.Step(pilot.Drive(run.Frame()));
        // Tested after every step, including the one that reaches the finish, so a run that is
        // returned has none of these mishaps. The time limit is what ends a run that would
        // otherwise go on without finishing.
        const char* mishap = run.Record().Crashes > 0            ? "crashes"
                             : run.Frame().MissedFlagCount() > 0 ? "misses a gate"
                             : run.IsOutOfTime()                 ? "gets stuck"
                                                                 : nullptr;
        if (mishap) {
            // Measured from the start and not from the beginning of the spline, since the sections
            // are counted from there too. The factor 3.6 below turns metres per second into km/h:
            // 25 m/s reads as 90.
            const float distance = (run.Frame().SplineDistanceMeter - track.Race().TrackStartSplinePos).Float();
            throw CourseError(course.File, course.SectionAt(distance).Line,
                              fmt::format("{} {} here, at {:.0f} m and {:.0f} km/h", course.Challengers[rank].Name,
                                          mishap, distance, 3.6f * run.Frame().Velocity.Length().Float()));
        }
    }
    return run.Record();
}

GhostDataPair Record(const CourseDescription& course, size_t rank, LoadedTrack& track) {
    const ChallengerDescription& challenger = course.Challengers[rank];
    const Parameters& race = track.Race();
    const PlayerInfo player{.Nick = challenger.Name,
                            .BodyType = challenger.IsFemale ? SkierBodyType::Female : SkierBodyType::Male,
                            .PlayerLoadout = LoadoutOf(challenger)};
    GhostDataPair ghost{.RaceData = {player, {challenger.Carve, challenger.Grip, challenger.Speed}},
                        .Track = race.TrackName,
                        .Weather = race.Weather,
                        .TrackVersion = race.TrackVersion,
                        .Config = race.Config};
    // Skis with the settings already stored in the ghost, so that the recorded inputs and the
    // settings saved beside them belong together.
    ghost.RaceData.Round = SkiCleanly(course, rank, track, ghost.RaceData.SkiSettings);
    Identify(ghost, rank);
    return ghost;
}

/// Rounded up to a tenth of a second, and no more than halfway to the next slower challenger.
Racetime MedalTime(const std::vector<GhostDataPair>& challengers, size_t rank, int sparePermille) {
    // Needs a rank of at least 1. With a time of 60,000 ms, a slower one of 62,000 and 30
    // permille, the spare is min(1800, 1000), the limit 61,000 and the medal time 61,100. A limit
    // that is already a full tenth still moves up by one.
    const int time = challengers[rank].Result().Time.TotalMilliseconds;
    const int slower = challengers[rank - 1].Result().Time.TotalMilliseconds;
    const int limit = time + std::min(time * sparePermille / 1000, (slower - time) / 2);
    return {(limit / 100 + 1) * 100};
}

} // namespace

std::vector<GhostDataPair> RecordChallengers(const CourseDescription& course, LoadedTrack& track) {
    constexpr Racetime MinGap{250};
    std::vector<GhostDataPair> ghosts;
    for (size_t rank = 0; rank < course.Challengers.size(); ++rank) {
        const Racetime time = ghosts.emplace_back(Record(course, rank, track)).Result().Time;
        // An earlier time of 62.000 s asks for 61.750 or less here. The gap also keeps medals
        // apart from the slower challenger: half of 250 ms and at most 100 ms of rounding make
        // 225, which is still ahead of that time.
        if (rank > 0 && time + MinGap > ghosts[rank - 1].Result().Time) {
            throw CourseError(course.File, course.Challengers[rank].Line,
                              fmt::format("{} takes {}, which is not clearly faster than the challenger before ({})",
                                          course.Challengers[rank].Name, time.ToString(),
                                          ghosts[rank - 1].Result().Time.ToString()));
        }
    }
    return ghosts;
}

void SetMedalTimes(Track& track, const std::vector<GhostDataPair>& challengers) {
    // Reads the ghosts of ranks 0 to 4, so there must be at least five, in the order in which
    // RecordChallengers returns them. The share to spare shrinks from 3% for bronze to 0.6% for
    // gold.
    track.BronzeTime = MedalTime(challengers, 1, 30);
    track.SilverTime = MedalTime(challengers, 3, 10);
    track.GoldTime = MedalTime(challengers, 4, 6);
}

} // namespace vellora::Bake
