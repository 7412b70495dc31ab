/*
 * Brings together the season named by GameData, its ladder from the assets and the trophies in the
 * player's profile. Initialize and each later OnDataLoaded run TryLoadSeason, which replaces the
 * loaded season and then sees to the player's pass. Each recorded progression is checked for a
 * tier-up. The tier queries ask IsSeasonActive before they use the season pointer, since a true
 * answer means that it is set.
 */
#include "progression/seasons/SeasonManager.h"

#include "engine/assets/Assets.h"
#include "engine/platform/Clock.h"
#include "framework/util/Formats.h"
#include "progression/profile/PlayerProfileExtensions.h"
#include "progression/profile/PlayerProfileManager.h"
#include "progression/rewards/Progression.h"
#include "progression/seasons/GameData.h"
#include "services/analytics/AllEvents.h"

namespace vellora {
namespace {

constexpr int NoSeason = -1;

} // namespace

SeasonManager::SeasonManager(engine::Assets& assets, const engine::Clock& clock, GameData& gameData,
                             Progression& progression, PlayerProfileManager& profiles)
    : assets(assets), clock(clock), gameData(gameData), progression(progression), profiles(profiles) {}

void SeasonManager::Initialize() {
    listeners += gameData.OnDataLoaded.Subscribe(*this, &SeasonManager::TryLoadSeason);
    listeners += progression.OnProgressionMade.Subscribe(*this, &SeasonManager::OnPlayerProgressed);
    // GameData is ready before the back end answers, so this first load works with what is known
    // by now, and the subscription above repeats it when new values come.
    TryLoadSeason();
    isReady = true;
}

void SeasonManager::TryLoadSeason() {
    if (LoadSeasonData()) {
        OnSeasonLoaded.Raise();
    }
    CreatePlayerSeason();
}

bool SeasonManager::LoadSeasonData() {
    // An id with no registered season clears the former one, so no ladder outlives its id.
    season = assets.Contains<Season>(SeasonID()) ? assets.LoadNow<Season>(SeasonID()).Result() : nullptr;
    return season != nullptr;
}

void SeasonManager::CreatePlayerSeason() {
    if (PlayerProfile* profile = profiles.GetPlayerProfile()) {
        UpdateSeasonPassProgress(*profile, *this, 0);
    }
}

void SeasonManager::OnPlayerProgressed() {
    const auto [before, after] = progression.GetLastProgression().SeasonPassTrophies;
    // A gain that skips tiers raises the event once: with totals 10, 20 and 40, going from 8 to 25
    // moves from tier 0 to 2 and reports 0.
    if (season && season->GetTier(before) < season->GetTier(after)) {
        const int formerTier = season->GetTier(before);
        OnNewTierUnlocked.Raise();
        AllEvents::TierUp(formerTier);
    }
}

const std::string& SeasonManager::SeasonID() const {
    return gameData.SeasonID();
}

engine::DateTime SeasonManager::SeasonExpiration() const {
    return gameData.SeasonExpiration();
}

bool SeasonManager::IsSeasonActive() const {
    return season && clock.LocalNow() < SeasonExpiration();
}

bool SeasonManager::CurrentSeasonPlayed() const {
    return profiles.GetCurrentSeasonPass() != nullptr;
}

int SeasonManager::GetTierByTrophies(int trophies) const {
    return IsSeasonActive() ? season->GetTier(trophies) : NoSeason;
}

int SeasonManager::GetCurrentTier() const {
    return CurrentSeasonPlayed() ? GetTierByTrophies(profiles.CurrentSeasonTrophies()) : 0;
}

std::pair<int, int> SeasonManager::GetTierTotalTrophySpan(int tier) const {
    return IsSeasonActive() ? season->GetTierTotalTrophySpan(tier) : std::pair(NoSeason, NoSeason);
}

int SeasonManager::GetTierTrophiesGoal(int tier) const {
    return IsSeasonActive() ? season->GetTierTrophiesGoal(tier) : NoSeason;
}

int SeasonManager::GetMaxTier() const {
    return IsSeasonActive() ? season->LastTier() : NoSeason;
}

std::pair<int, int> SeasonManager::GetRelativeTierProgress(int oldTrophies, int newTrophies) const {
    if (!IsSeasonActive()) {
        return {NoSeason, NoSeason};
    }
    const auto completion = [this](int trophies) {
        const int goal = season->CalcTierInfo(trophies).nextTierThreshold;
        // Whole-number division by the goal of the tier the player is in, so the result is 1 only
        // once the last tier is complete. The check for 0 covers a season without tiers.
        return goal == 0 ? 0 : std::min(trophies / goal, 1);
    };
    const int tiersGained = season->GetTier(newTrophies) - season->GetTier(oldTrophies);
    // GetTier stays at the last tier, so the completions make up for it: with totals 10, 20 and
    // 40, going from 12 to 45 gains 1 tier and 1 completion, which gives 0 and 2.
    return {completion(oldTrophies), tiersGained - completion(oldTrophies) + completion(newTrophies)};
}

std::string SeasonManager::GetRemainingTimeString() const {
    return RemainingTime(2);
}

std::string SeasonManager::GetRemainingTimeShortString() const {
    return RemainingTime(1);
}

std::string SeasonManager::GetRemainingTimeLongString() const {
    return RemainingTime(4);
}

std::string SeasonManager::RemainingTime(std::size_t unitCount) const {
    // An ended season would give a negative span, so the check comes first.
    return IsSeasonActive() ? Util::RemainingTimeString(SeasonExpiration() - clock.LocalNow(), unitCount) : "";
}

} // namespace vellora
