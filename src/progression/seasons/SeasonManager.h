#pragma once

#include "base/Event.h"
#include "engine/platform/DateTime.h"
#include "framework/IStartupComponent.h"
#include "progression/seasons/Season.h"

namespace vellora {

class GameData;
class PlayerProfileManager;
class Progression;

namespace engine {
class Clock;
} // namespace engine

/// Loads the running season, gives the player a pass for it and reports tier-ups. While no season is active, a tier
/// query gives -1 and a text is empty.
class SeasonManager final : public IStartupComponent {
public:
    SeasonManager(engine::Assets& assets, const engine::Clock& clock, GameData& gameData, Progression& progression,
                  PlayerProfileManager& profiles);

    void Initialize() override;
    bool IsReady() const override { return isReady; }

    /// Null when none is loaded. It lasts until the next `OnSeasonLoaded`.
    const Season* GetSeason() const { return season.get(); }
    const std::string& SeasonID() const;
    engine::DateTime SeasonExpiration() const;
    /// Loaded, and not yet over.
    bool IsSeasonActive() const;
    /// Whether the profile has a pass for it.
    bool CurrentSeasonPlayed() const;

    int GetTierByTrophies(int trophies) const;
    /// 0 without a pass, whether or not a season is active.
    int GetCurrentTier() const;
    std::pair<int, int> GetTierTotalTrophySpan(int tier) const;
    int GetTierTrophiesGoal(int tier) const;
    int GetMaxTier() const;
    /// In whole tiers: whether the old total had completed its tier, and how many the new one completes beyond that.
    std::pair<int, int> GetRelativeTierProgress(int oldTrophies, int newTrophies) const;

    /// "3d 5h".
    std::string GetRemainingTimeString() const;
    /// "3d".
    std::string GetRemainingTimeShortString() const;
    /// "3d 5h 10m 0s".
    std::string GetRemainingTimeLongString() const;

    Event<> OnSeasonLoaded;
    Event<> OnNewTierUnlocked;

private:
    void TryLoadSeason();
    bool LoadSeasonData();
    void CreatePlayerSeason();
    void OnPlayerProgressed();
    std::string RemainingTime(std::size_t unitCount) const;

    engine::Assets& assets;
    const engine::Clock& clock;
    GameData& gameData;
    Progression& progression;
    PlayerProfileManager& profiles;
    std::shared_ptr<const Season> season;
    bool isReady = false;
    Connections listeners;
};

} // namespace vellora
