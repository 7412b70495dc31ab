#pragma once

#include "base/Event.h"
#include "progression/challenges/RaceParameters.h"
#include "progression/rewards/Reward.h"

namespace vellora {

class PlayerProfileManager;
struct PlayerChallenge;
struct RaceEventDelegates;

namespace engine {
struct Culture;
} // namespace engine

namespace Challenges {

struct PlayerFrames;

enum class Type { Permanent, TimeLimited };

/// What a designer says of any challenge, whatever its kind.
struct ChallengeInfo {
    /// Its key in the players' profiles, which must never change.
    std::string assetId;
    /// For a challenge that only unlocks a part of the game.
    bool DontShowChallengeProgress = false;
    engine::LocalizedString Name;
    engine::LocalizedString Description;
    /// A name in the icon font.
    std::string Icon;
    /// Starts over, and pays again, on each UTC day. Only for a permanent challenge.
    bool ResetsEveryDay = false;
    std::vector<Reward> Rewards;
    /// From an empty bar to a full one.
    float ProgressUIFillDurationSeconds = 2;
    RaceParameters ValidOnTheseRaces;
};

/// One achievement, and the player's progress towards it. A kind measures the race that is under way in fields of its
/// own, and moves the progress only when that race ends. Its hooks run only for races that pass the filter.
class Challenge : public ChallengeInfo {
public:
    Challenge() = default;
    Challenge(const Challenge&) = delete;
    Challenge& operator=(const Challenge&) = delete;
    virtual ~Challenge() = default;

    /// The goal, in the kind's unit.
    virtual std::uint64_t MaxProgress() const = 0;
    /// "2/5".
    virtual std::string GetProgressText(const engine::Culture& culture) const;
    /// Sets the variables through which `Name` or `Description` speaks of the goal.
    virtual void UpdateLocalizationValue(engine::LocalizedString&) const {}

    /// Without a record, it starts from nothing.
    void Initialize(Type newType, const PlayerChallenge* record);
    void ResetProgress();

    void RaceStarted(const RaceParameters& race, const RaceEventDelegates* playerEvents);
    /// Once for each fixed step of the running race.
    void ExplicitUpdate(const RaceParameters& race, const PlayerFrames& frames);
    /// Both give whether the race was booked, so that the progress has to be written.
    bool RaceCancelled(const RaceParameters& race);
    bool RaceCompleted(const RaceParameters& race);

    void ClaimRewards(PlayerProfileManager& profiles);
    void QA_CompleteChallenge() { totalProgress = MaxProgress(); }

    const std::string& AssetId() const { return assetId; }
    Type GetType() const { return type; }
    std::uint64_t TotalProgress() const { return totalProgress; }
    /// As it was when the latest race started.
    std::uint64_t PreviousProgress() const { return previousProgress; }
    /// Above 100 when the goal was overshot; 0 for a goal of 0.
    float PercentProgress() const;
    bool HasRewardBeenClaimed() const { return hasRewardBeenClaimed; }
    /// The goal is reached.
    bool IsUnlocked() const { return totalProgress >= MaxProgress(); }
    bool ShouldUnlock() const { return IsUnlocked() && !hasRewardBeenClaimed; }
    /// Not counting progress beyond a goal that had paid already.
    bool HasMadeProgressThisRace() const;

protected:
    /// Forgets what was measured in the race before.
    virtual void OnRaceStarted() {}
    /// The subscription lasts for one race.
    virtual Connection Listen(const RaceEventDelegates&) { return {}; }
    virtual void Sample(const PlayerFrames&) {}
    /// Both give the new total. None leaves the race unbooked.
    virtual std::optional<std::uint64_t> OnRaceCancelled() const { return std::nullopt; }
    virtual std::optional<std::uint64_t> OnRaceCompleted() const = 0;

private:
    bool CouldCount(const RaceParameters& race) const;
    bool Book(std::optional<std::uint64_t> newTotal);

    Type type = Type::Permanent;
    std::uint64_t totalProgress = 0;
    std::uint64_t previousProgress = 0;
    bool hasRewardBeenClaimed = false;
    bool hasRewardBeenClaimedBeforeThisRace = false;
    Connection raceListener;
};

/// One challenge may stand in several lists, and has the same progress in all of them.
using ChallengeList = std::vector<std::shared_ptr<Challenge>>;

} // namespace Challenges
} // namespace vellora
