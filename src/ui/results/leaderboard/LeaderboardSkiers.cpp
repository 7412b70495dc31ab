/*
 * Dresses a row of skiers as the best runs on the current track, with a name tag and bib for each.
 * UpdateSkiers takes the same entries as the leaderboard, works out bibs for those that fit and
 * switches off the skiers left over. OnCreate must have collected the skiers before that.
 */
#include "ui/results/leaderboard/LeaderboardSkiers.h"

#include "framework/Systems.h"
#include "framework/tracks/TrackList.h"
#include "progression/customization/assembly/CustomizationSetter.h"
#include "progression/profile/PlayerProfileManager.h"
#include "ui/common/OptionalWidgets.h"
#include "ui/results/leaderboard/Leaderboard.h"

#include <fmt/format.h>

#include <map>
#include <set>

namespace vellora {

void SkierLeaderboard::Set(SkierBodyType bodyType, const PlayerLoadout& loadout, int place,
                           const std::string& name) const {
    if (customizationSetter) {
        customizationSetter->Bib = Bib;
        customizationSetter->ApplyCustomization(bodyType, &loadout);
    }
    UiUtils::Write(nameTag, fmt::format("{0}. {1}", place, name));
}

std::vector<int> DistinctBibs(const std::vector<std::string>& playerIds, std::string_view ownId) {
    constexpr int Numbers = 99;
    std::map<std::string, int, std::less<>> worn;
    std::set<int> taken;
    // The player's own number is reserved first, so that it is the others who have to give way,
    // wherever the player stands in the list.
    if (std::find(playerIds.begin(), playerIds.end(), ownId) != playerIds.end()) {
        taken.insert(worn[std::string(ownId)] = BibNumber(ownId));
    }
    std::vector<int> bibs;
    for (const std::string& id : playerIds) {
        const auto [known, isNew] = worn.try_emplace(id, BibNumber(id));
        // An id seen before keeps its number. Numbers of 0 or less are passed on as they are and
        // may repeat.
        if (isNew && known->second > 0) {
            // Moves on to the next free number and wraps from 99 to 1: if 7 is taken, the skier
            // gets 8. The step limit ends the search when all numbers are taken, and one is then
            // worn twice.
            for (int step = 0; step < Numbers && taken.contains(known->second); ++step) {
                known->second = known->second % Numbers + 1;
            }
            taken.insert(known->second);
        }
        bibs.push_back(known->second);
    }
    return bibs;
}

void LeaderboardSkiers::OnCreate() {
    // Includes inactive skiers, since UpdateSkiers deactivates those without an entry and may need
    // them later.
    const auto found = Object().GetAllInChildren<SkierLeaderboard>(engine::Search::IncludeInactive);
    skiers.assign(found.begin(), found.end());
}

void LeaderboardSkiers::UpdateSkiers() const {
    const std::string track = Systems::Get().GlobalData.Peek<TrackIdentifier>().TrackName;
    std::vector<Leaderboard::Entry> entries;
    if (!track.empty()) {
        // No current race is passed, so of the player's library runs only the best appears.
        entries = Leaderboard::GetLeaderboardEntries(track, Weather::SUN, nullptr);
    }
    std::vector<std::string> shownIds;
    for (std::size_t i = 0; i < std::min(skiers.size(), entries.size()); ++i) {
        shownIds.push_back(entries[i].playerId);
    }
    PlayerProfileManager* profiles = Systems::Get().PlayerProfileManager;
    const std::string ownId =
        profiles && profiles->GetPlayerProfile() ? profiles->Profile().MetaData.Id : std::string();
    const std::vector<int> bibs = DistinctBibs(shownIds, ownId);
    for (std::size_t i = 0; i < skiers.size(); ++i) {
        skiers[i]->Object().SetActive(i < entries.size());
        if (i < entries.size()) {
            const Leaderboard::Entry& entry = entries[i];
            // Set passes the bib on to the customization, so it has to be assigned first.
            skiers[i]->Bib = bibs[i];
            skiers[i]->Set(entry.SkierBodyType, entry.Loadout, static_cast<int>(i) + 1, entry.PlayerName);
        }
    }
}

} // namespace vellora
