#pragma once

#include "engine/platform/DateTime.h"
#include "framework/util/TimeSince.h"
#include "progression/challenges/ChallengeLibrary.h"

namespace vellora {

namespace engine {
class Clock;
class Localization;
} // namespace engine

namespace Challenges {

class IRaceObserver;

/// Keeps the permanent challenges and this week's in step with the profile: it books races on them, pays each once when
/// its goal is reached, starts the daily ones over and draws a new week's.
class Manager {
public:
    struct Collaborators {
        PlayerProfileManager& Profiles;
        const IRaceObserver& Race;
        const engine::Clock& Clock;
        const engine::Time& Time;
        /// For the day on which a week begins.
        const engine::Localization& Localization;
        engine::Random& Random;
    };

    static constexpr float WeeklyCheckSeconds = 10;

    Manager(Collaborators collaborators, ChallengeLibrary library);

    /// Once the profile is ready. From then on it follows every reload of the profile.
    void Initialize();
    /// Takes the progress from the profile. Only here does a new day start the daily challenges over.
    void RefreshData();
    /// At every fixed step, also before `Initialize`.
    void Update();

    void RaceStarted();
    /// Also for a race that has not started or is over, which loses nothing by it.
    void RaceCancelled();
    void RaceCompleted();

    const ChallengeList& PermanentChallenges() const { return permanentChallenges.Challenges; }
    const ChallengeList& TimeLimitedChallenges() const { return activeChallenges; }
    /// The permanent ones, and then this week's. Empty before `Initialize`.
    const ChallengeList& AllChallenges() const { return allChallenges; }
    /// Among all challenges; null for any other id.
    Challenge* Find(std::string_view assetId) const;

    /// Writes nothing: the next race pays them.
    void QA_CompleteAllChallengesOnTrack();
    void QA_ResetAllChallenges();
    /// Has the next weekly check draw anew.
    void QA_RepickChallenges();

    /// Raised by `RefreshData`, but not by a draw while the game runs.
    Event<> Refreshed;

private:
    void ResetDailyChallengesIfNecessary();
    bool HasPicksForThisWeek() const;
    void RestoreTimeLimitedChallenges();
    void PickTimeLimitedChallenges();
    void MergeActiveChallenges();
    void PickNewChallengesIfNecessary();
    void ReportNewWeek(const ChallengeList& lastWeek) const;

    void UpdateRaceRelatedChallenges();
    void ClaimRewardsIfNecessary(Challenge& challenge);
    void Restart(Challenge& challenge);
    /// To the live profile, without saving it.
    void Write(const Challenge& challenge);
    const PlayerChallenge* ReadProgress(const Challenge& challenge) const;
    int WeekOf(engine::DateTime local) const;

    Collaborators game;
    ChallengeSet permanentChallenges;
    std::vector<ChallengePool> timeLimitedChallenges;
    ChallengeList activeChallenges;
    ChallengeList allChallenges;
    bool isInitialized = false;
    bool isInRace = false;
    TimeSince timeSinceChallengesPicked = TimeSince::Never();
    /// Local.
    engine::DateTime previousUpdateTime;
    Connection reloads;
};

} // namespace Challenges
} // namespace vellora
