#include "ui/results/leaderboard/LeaderboardSkiers.h"

#include "framework/Systems.h"
#include "framework/tracks/TrackList.h"
#include "progression/customization/assembly/CustomizationSetter.h"
#include "ui/common/OptionalWidgets.h"
#include "ui/results/leaderboard/Leaderboard.h"

#include <fmt/format.h>

namespace vellora {

void SkierLeaderboard::Set(SkierBodyType bodyType, const PlayerLoadout& loadout, int place, const std::string& name,
                           int bib) const {
    if (customizationSetter) {
        customizationSetter->ApplyCustomization(bodyType, &loadout, bib);
    }
    UiUtils::Write(nameTag, fmt::format("{0}. {1}", place, name));
}

void LeaderboardSkiers::OnCreate() {
    const auto found = Object().GetAllInChildren<SkierLeaderboard>(engine::Search::IncludeInactive);
    skiers.assign(found.begin(), found.end());
}

void LeaderboardSkiers::UpdateSkiers() const {
    const std::string track = Systems::Get().GlobalData.Peek<TrackIdentifier>().TrackName;
    std::vector<Leaderboard::Entry> entries;
    if (!track.empty()) {
        entries = Leaderboard::GetLeaderboardEntries(track, Weather::SUN, nullptr);
    }
    for (std::size_t i = 0; i < skiers.size(); ++i) {
        skiers[i]->Object().SetActive(i < entries.size());
        if (i < entries.size()) {
            const Leaderboard::Entry& entry = entries[i];
            skiers[i]->Set(entry.SkierBodyType, entry.Loadout, static_cast<int>(i) + 1, entry.PlayerName,
                           BibNumber(entry.playerId));
        }
    }
}

} // namespace vellora
