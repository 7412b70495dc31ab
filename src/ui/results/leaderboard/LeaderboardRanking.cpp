/*
 * Builds the sorted entries for a track from the ghost library and the challengers. The library's
 * runs are collected first, with the current one marked, and the player's own are then thinned
 * out; this needs the mark, or the run just raced could be dropped. Challengers join after that,
 * and a final sort by key puts the best first.
 */
#include "framework/Systems.h"
#include "progression/profile/PlayerProfileManager.h"
#include "race/ghosts/GhostChallenger.h"
#include "race/ghosts/GhostData.h"
#include "ui/results/leaderboard/Leaderboard.h"

namespace vellora {
namespace {

using Entries = std::vector<Leaderboard::Entry>;

/// Empty for a player without an account, as in that player's ghosts.
std::string OwnPlayerId() {
    PlayerProfileManager* profiles = Systems::Get().PlayerProfileManager;
    return profiles && profiles->GetPlayerProfile() ? profiles->Profile().MetaData.Id : std::string();
}

/// Files first, then the ghosts in memory, among which is the run just finished.
Entries LibraryRuns(const GhostData& library, std::string_view track, Weather weather, const std::string& playerId,
                    const RaceGameData* currentRace) {
    Entries entries;
    for (const GhostDataInfo& info : library.GetGhostDataInfosFor(track, weather)) {
        entries.emplace_back(info.PlayerInfo, info.Result);
    }
    for (const GhostData::Ghost& ghost : library.GetGhostDataPairsFor(track, weather)) {
        Leaderboard::Entry& entry = entries.emplace_back(ghost->RaceData.PlayerInfo, ghost->Result());
        // A run is recognised by its player and sort key, as no other identity is compared.
        // Clearing the pointer limits the mark to the first match, so a second run with the same
        // key stays unmarked.
        if (currentRace && entry.playerId == playerId && entry.SortKey == currentRace->Round.GetResultSortKey()) {
            entry.IsCurrentRace = true;
            currentRace = nullptr;
        }
    }
    return entries;
}

// Thins out the player's own runs and leaves those of others alone. With own keys 90, 100 and 120,
// the last being the current run, 90 and 120 remain.
void KeepBestAndCurrentRun(Entries& entries, const std::string& playerId) {
    Leaderboard::Entry* best = nullptr;
    for (Leaderboard::Entry& entry : entries) {
        // On equal keys the earlier entry stays the best, so a run from a file wins over one in
        // memory.
        if (entry.playerId == playerId && (!best || entry.SortKey < best->SortKey)) {
            best = &entry;
        }
    }
    if (best) {
        // Set before anything is erased, because erasing moves entries and the pointer may then
        // refer to another one. The flag moves along with its entry.
        best->IsBestRace = true;
    }
    std::erase_if(entries, [&playerId](const Leaderboard::Entry& entry) {
        return entry.playerId == playerId && !entry.IsCurrentRace && !entry.IsBestRace;
    });
}

// Adds the challengers' runs that fit the track and weather. They come after the thinning, so they
// stay even if one carries the player's id.
void AddChallengers(Entries& entries, std::string_view track, Weather weather) {
    for (const GhostChallengerContainer* container : Systems::Get().GhostChallengerContainers) {
        for (const GhostChallenger& challenger : container->GhostChallengers) {
            if (challenger.Info.IsCompatibleWithParams(track, weather)) {
                entries.emplace_back(challenger.Info.PlayerInfo, challenger.Info.Result);
            }
        }
    }
}

} // namespace

Leaderboard::Entry::Entry(const PlayerInfo& player, const RaceResult& result)
    : playerId(player.Id), PlayerName(player.Nick), Racetime(result.Time), MissedGateCount(result.MissedFlagCount),
      SortKey(result.GetSortKeyUnchecked()), Loadout(player.PlayerLoadout.value_or(PlayerLoadout())),
      SkierBodyType(player.BodyType) {}

Entries Leaderboard::GetLeaderboardEntries(std::string_view trackName, Weather weather,
                                           const RaceGameData* currentRaceData) {
    Entries entries;
    // Without a library the list consists of the challengers alone.
    if (const GhostData* library = Systems::Get().GhostManager) {
        const std::string playerId = OwnPlayerId();
        entries = LibraryRuns(*library, trackName, weather, playerId, currentRaceData);
        KeepBestAndCurrentRun(entries, playerId);
    }
    AddChallengers(entries, trackName, weather);
    // Stable, so that the list and the podium agree about a tie.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& left, const Entry& right) { return left.SortKey < right.SortKey; });
    return entries;
}

} // namespace vellora
