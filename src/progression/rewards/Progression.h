#pragma once

#include "base/Event.h"
#include "track/Racetime.h"

#include <optional>

namespace vellora {

class PlayerProfileManager;

template <typename T>
struct BeforeAndAfter {
    T Before{};
    T After{};

    bool operator==(const BeforeAndAfter&) const = default;
};

/// How the player's counts moved over one race, or one grant.
struct ProgressionItem {
    ProgressionItem() = default;
    /// Begins with both halves at the live profile's values.
    explicit ProgressionItem(PlayerProfileManager& profiles);

    /// Ends it: the after halves take the live profile's values.
    void UpdateCurrentValues(PlayerProfileManager& profiles);
    std::string ToString() const;

    BeforeAndAfter<std::uint32_t> SkillpointsCompetitive;
    BeforeAndAfter<std::uint32_t> SkillpointsQuickplay;
    BeforeAndAfter<std::int32_t> SeasonPassTrophies;
    /// Stays at zero, because a claim of shards is booked only later.
    BeforeAndAfter<std::int32_t> Shards;
};

struct RaceProgression : ProgressionItem {
    std::string ToString() const;

    std::string TrackName;
    Racetime FinalTime;
    bool IsNewBestTime = false;
};

/// What the player has gained since the game was started, so that screens can animate what they have not shown yet.
class Progression {
public:
    /// Both give the new record's index.
    int Add(const ProgressionItem& item);
    int Add(const RaceProgression& race);

    /// -1 while there is none.
    int GetLastProgressionIndex() const { return static_cast<int>(progressions.size()) - 1; }
    /// Throws while there is none.
    const ProgressionItem& GetLastProgression() const { return progressions.at(progressions.size() - 1); }
    const std::optional<RaceProgression>& LastRaceProgression() const { return lastRaceProgression; }

    /// From the before values of one record to the after values of another; none unless both exist.
    std::optional<ProgressionItem> GetFromTo(int startIndex, int endIndex) const;
    std::optional<ProgressionItem> GetFromToLatest(int startIndex) const;

    bool logProgression = true;
    Event<> OnProgressionMade;

private:
    int Append(const ProgressionItem& item, const std::string& description);

    std::vector<ProgressionItem> progressions;
    std::optional<RaceProgression> lastRaceProgression;
};

} // namespace vellora
