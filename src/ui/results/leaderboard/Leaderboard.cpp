/*
 * Lists the best runs on a track as rows under headers for missed gates. Enabling it or changing
 * the track leads to UpdateLeaderboard, which clears the old rows, fetches the sorted entries and
 * starts a task that adds the rows one after another. Places, headers and the fading of the sound
 * are all derived from the order of the entries, so they must arrive sorted.
 */
#include "ui/results/leaderboard/Leaderboard.h"

#include "engine/tasks/Waits.h"
#include "framework/Systems.h"
#include "framework/tracks/TrackList.h"
#include "presentation/audio/AudioEventEmitter.h"
#include "race/SimulationManager.h"
#include "ui/common/components/SmallComponents.h"
#include "ui/results/leaderboard/LeaderboardRows.h"

namespace vellora {

void Leaderboard::OnEnable() {
    simulationManager = SimulationManager::Instance();
    OnTrackChanged();
}

void Leaderboard::OnTrackChanged() {
    const auto track = Systems::Get().GlobalData.Peek<TrackIdentifier>();
    if (track.TrackName.empty()) {
        LoadEmptyLoaderboard();
    } else {
        UpdateLeaderboard(track.LocalizedTrackName, track.TrackName, Weather::SUN);
    }
}

void Leaderboard::UpdateLeaderboard(engine::LocalizedString fullTrackName, std::string_view trackName,
                                    Weather weather) {
    // Stops a list that is still being filled; otherwise its remaining rows would end up among the
    // new ones. It therefore comes before the rows are removed.
    animationCO.Cancel();
    if (m_titleLocalizeStringEvent) {
        m_titleLocalizeStringEvent->SetVariable(
            localizedStringKeyTitle, fullTrackName.IsEmpty() ? engine::LocalizedString::Verbatim(" ") : fullTrackName);
    }
    RemoveRows();
    if (leaderboardCanvas) {
        leaderboardCanvas->SetOpacity(trackName.empty() && hideWhenEmpty ? 0.0f : 1.0f);
    }
    if (!trackName.empty() && m_contentHolder) {
        // Without a simulation manager no run can be marked as the current one.
        const RaceGameData* race = simulationManager ? &simulationManager->PlayerRaceData() : nullptr;
        animationCO = WhileEnabled(InstantiateEntriesDelayed(GetLeaderboardEntries(trackName, weather, race)));
    }
}

void Leaderboard::RemoveRows() const {
    if (m_contentHolder) {
        m_contentHolder->Object().DestroyChildrenNow();
    }
}

// Takes the entries by value because the task goes on after its caller has returned.
engine::Task<> Leaderboard::InstantiateEntriesDelayed(std::vector<Entry> entries) {
    // No count equals -1, so the first row then gets a header even for zero missed gates. Starting
    // at 0 leaves that header out: counts of 0, 0 and 2 give a single header, before the third
    // row.
    int group = displayZeroMissedFlagsHeader ? -1 : 0;
    int position = 1;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& entry = entries[i];
        if (std::exchange(group, entry.MissedGateCount) != entry.MissedGateCount) {
            AddHeader(group);
        }
        // Equal keys share a place and the next one skips ahead: keys 10, 10 and 20 get places 1,
        // 1 and 3.
        if (i > 0 && entry.SortKey != entries[i - 1].SortKey) {
            position = static_cast<int>(i) + 1;
        }
        AddRow(entry, position, i);
        if (!skipEntryAnimation) {
            PlayRowSound(entries, i);
        }
        if (delayBetweenEntries > 0) {
            co_await engine::Seconds(delayBetweenEntries);
        }
    }
}

void Leaderboard::AddHeader(int missedGateCount) const {
    const std::string name = "Missed" + std::to_string(missedGateCount);
    if (const auto* header = UiUtils::InstantiateDynamicUi(headerTemplate, m_contentHolder->Object(), name)) {
        header->Get<LeaderboardMissedGatesHeader>()->Initialize(missedGateCount);
    }
}

void Leaderboard::AddRow(const Entry& entry, int position, std::size_t index) const {
    const engine::Template& look = TemplateFor(entry, position);
    const std::string name = "Run" + std::to_string(index + 1);
    if (const auto* row = UiUtils::InstantiateDynamicUi(look, m_contentHolder->Object(), name)) {
        row->Get<LeaderboardEntry>()->Initialize(position, entry.IsBestRace, entry, skipEntryAnimation);
    }
}

const engine::Template& Leaderboard::TemplateFor(const Entry& entry, int position) const {
    // The order sets the precedence: a run that is both current and best gets the current look,
    // and its best mark is passed to the row separately.
    if (entry.IsCurrentRace) {
        return currentRaceTemplate;
    }
    if (entry.IsBestRace) {
        return bestRaceTemplate;
    }
    return position <= pedestalThreshold ? pedestalTemplate : defaultTemplate;
}

void Leaderboard::PlayRowSound(const std::vector<Entry>& entries, std::size_t index) const {
    const auto& emitter = entries[index].IsCurrentRace ? UILeaderboardSlideInPlayer : UILeaderboardSlideIn;
    if (!emitter) {
        return;
    }
    emitter->Play();
    // The rows after the player's fade out.
    const auto row = entries.begin() + static_cast<std::ptrdiff_t>(index);
    // The search stops short of this row, so it returns the row itself when the player's run is
    // not above it, which means full volume. With five entries and the player's at index 2, the
    // row at index 3 fades by 1/3 and the one at index 4 by 2/3.
    const auto current = std::find_if(entries.begin(), row, [](const Entry& entry) { return entry.IsCurrentRace; });
    const float faded =
        current == row ? 0.0f : static_cast<float>(row - current) / static_cast<float>(entries.end() - current);
    emitter->SetLocalParameter("UIVolume", 1.0f - faded, true);
}

} // namespace vellora
