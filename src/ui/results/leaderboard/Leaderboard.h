#pragma once

#include "engine/widgets/Label.h"
#include "ghost/PlayerInfo.h"
#include "simulation/RaceResult.h"
#include "track/Weather.h"

namespace vellora {

class AudioEventEmitter;
class SimulationManager;
struct RaceGameData;

/// The best runs on the track that was last posted to the global data store. They come from this device alone: the
/// ghost library and the challengers.
class Leaderboard final : public engine::Component {
public:
    struct Entry {
        Entry(const PlayerInfo& player, const RaceResult& result);

        bool IsCurrentRace = false;
        /// The player's own best.
        bool IsBestRace = false;
        std::string playerId;
        std::string PlayerName;
        vellora::Racetime Racetime;
        int MissedGateCount;
        std::uint64_t SortKey;
        PlayerLoadout Loadout;
        vellora::SkierBodyType SkierBodyType;
    };

    static constexpr std::string_view localizedStringKeyTitle = "trackname";

    /// Best first. Of the player's runs only the best remains, and the one just raced if its record is given.
    static std::vector<Entry> GetLeaderboardEntries(std::string_view trackName, Weather weather,
                                                    const RaceGameData* currentRaceData);

    /// An empty `trackName` leaves the list empty.
    void UpdateLeaderboard(engine::LocalizedString fullTrackName, std::string_view trackName, Weather weather);
    void LoadEmptyLoaderboard() { UpdateLeaderboard({}, {}, Weather::SUN); }
    void OnTrackChanged();

    engine::Ref<engine::Label> m_titleLocalizeStringEvent;
    engine::Ref<engine::Widget> m_contentHolder;
    /// Made transparent while there is no track, if `hideWhenEmpty` is set.
    engine::Ref<engine::Widget> leaderboardCanvas;
    /// Each row's template adds a `LeaderboardEntry`, and the header's a `LeaderboardMissedGatesHeader`.
    engine::Template defaultTemplate, currentRaceTemplate, pedestalTemplate, bestRaceTemplate, headerTemplate;
    engine::Ref<AudioEventEmitter> UILeaderboardSlideIn, UILeaderboardSlideInPlayer;

    bool displayZeroMissedFlagsHeader = false;
    /// The last place that gets the pedestal's look.
    int pedestalThreshold = 3;
    /// Seconds.
    float delayBetweenEntries = 0.1f;
    /// Also silences the rows.
    bool skipEntryAnimation = false;
    bool hideWhenEmpty = false;

private:
    void OnEnable() override;
    void OnDisable() override { RemoveRows(); }

    void RemoveRows() const;
    engine::Task<> InstantiateEntriesDelayed(std::vector<Entry> entries);
    void AddHeader(int missedGateCount) const;
    void AddRow(const Entry& entry, int position, std::size_t index) const;
    const engine::Template& TemplateFor(const Entry& entry, int position) const;
    void PlayRowSound(const std::vector<Entry>& entries, std::size_t index) const;

    engine::Ref<SimulationManager> simulationManager;
    engine::TaskHandle animationCO;
};

} // namespace vellora
