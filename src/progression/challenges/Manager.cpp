/*
 * Carries challenge progress between the player's profile, the race and the week's draw.
 * `Initialize` loads it through `RefreshData`; after that `Update` either feeds race frames to the
 * challenges or, outside a race, looks for a new week. The race calls work on `allChallenges`, a
 * merged copy of the permanent list and the week's, which has to be merged again after either
 * changes. `Write` changes just the profile in memory and leaves the saving to its callers.
 */
#include "progression/challenges/Manager.h"

#include "engine/localization/Localization.h"
#include "engine/platform/Clock.h"
#include "framework/util/DateTimeExtensions.h"
#include "framework/util/Lists.h"
#include "progression/challenges/IRaceObserver.h"
#include "progression/profile/PlayerProfileExtensions.h"
#include "progression/profile/PlayerProfileManager.h"
#include "services/analytics/AllEvents.h"

namespace vellora::Challenges {
namespace {

/// Each removal moves the last challenge into the gap, which decides the order on the screen.
template <typename Predicate>
void RemoveWhere(ChallengeList& list, Predicate shouldGo) {
    // The index stays put after a removal, because the challenge moved into the gap has not been
    // tested yet.
    for (std::ptrdiff_t index = 0; index < std::ssize(list);) {
        if (shouldGo(list.begin()[index])) {
            Misc::RemoveAtUnordered(list, index);
        } else {
            ++index;
        }
    }
}

} // namespace

Manager::Manager(Collaborators collaborators, ChallengeLibrary library)
    : game(collaborators), permanentChallenges(std::move(library.Permanent)),
      timeLimitedChallenges(std::move(library.Pools)), previousUpdateTime(game.Clock.LocalNow()) {}

void Manager::Initialize() {
    isInitialized = true;
    RefreshData();
    reloads = game.Profiles.OnPlayerReloaded.Subscribe(*this, &Manager::RefreshData);
}

void Manager::RefreshData() {
    // The picks below are this week's, so the weekly check counts from now.
    previousUpdateTime = game.Clock.LocalNow();
    for (const auto& challenge : PermanentChallenges()) {
        challenge->Initialize(Type::Permanent, ReadProgress(*challenge));
    }
    // The reset follows the loop so that it acts on loaded challenges. The merge waits until the
    // week's list is settled, so that listeners of `Refreshed` find complete lists.
    ResetDailyChallengesIfNecessary();
    if (HasPicksForThisWeek()) {
        RestoreTimeLimitedChallenges();
    } else {
        PickTimeLimitedChallenges();
    }
    MergeActiveChallenges();
    Refreshed.Raise();
}

void Manager::ResetDailyChallengesIfNecessary() {
    // Days are counted in UTC, unlike the weeks, which are local. With the 5th stored, the 5th and
    // a clock set back to the 4th change nothing, and the 6th starts the daily challenges over.
    const engine::DateTime today = engine::DateOf(game.Clock.UtcNow());
    if (today <= game.Profiles.Profile().DailyChallengesResetAt()) {
        return;
    }
    for (const auto& challenge : PermanentChallenges()) {
        if (challenge->ResetsEveryDay) {
            Restart(*challenge);
        }
    }
    game.Profiles.Profile().SetDailyChallengesResetAt(today);
    game.Profiles.TrySaveProfile();
}

bool Manager::HasPicksForThisWeek() const {
    // The time of the draw is stored in UTC and has to be made local first: late on a Sunday in
    // UTC can already be Monday, and another week, for the player.
    const PlayerProfile& profile = game.Profiles.Profile();
    return !profile.TimeLimitedChallengeProgress.empty() &&
           WeekOf(game.Clock.ToLocal(profile.TimeLimitedChallengesPickedAt())) == WeekOf(game.Clock.LocalNow());
}

// Rebuilds the week from the profile alone: it gathers the challenges of all pools and keeps those
// that have a time-limited record. This works because a draw clears the old records and writes one
// for each pick, even with no progress yet.
void Manager::RestoreTimeLimitedChallenges() {
    activeChallenges.clear();
    for (const ChallengePool& pool : timeLimitedChallenges) {
        pool.PickAllAndPutInto(activeChallenges);
    }
    const auto recordOf = [this](const std::shared_ptr<Challenge>& challenge) {
        return FindTimeLimitedChallenge(game.Profiles.Profile(), challenge->AssetId());
    };
    RemoveWhere(activeChallenges, std::not_fn(recordOf));
    for (const auto& challenge : activeChallenges) {
        challenge->Initialize(Type::TimeLimited, recordOf(challenge));
    }
}

void Manager::PickTimeLimitedChallenges() {
    if (timeLimitedChallenges.empty()) {
        return;
    }
    const auto week = static_cast<std::size_t>(WeekOf(game.Clock.LocalNow()));
    activeChallenges.clear();
    // With three pools, week 7 takes the pool at index 1 and week 8 the one at index 2.
    timeLimitedChallenges[week % timeLimitedChallenges.size()].PickRandomAndPutInto(activeChallenges, game.Random);
    // A pick that is already permanent is dropped without a replacement, so the week can have
    // fewer challenges than the pool asks for.
    RemoveWhere(activeChallenges, [this](const auto& picked) { return Misc::Contains(PermanentChallenges(), picked); });

    PlayerProfile& profile = game.Profiles.Profile();
    profile.TimeLimitedChallengeProgress.clear();
    for (const auto& challenge : activeChallenges) {
        ClearChallengeProgress(profile.PermanentChallengeProgress, challenge->AssetId());
        // Initialising comes before writing, because `Write` takes the type and the progress from
        // the challenge.
        challenge->Initialize(Type::TimeLimited, nullptr);
        Write(*challenge);
    }
    profile.SetTimeLimitedChallengesPickedAt(game.Clock.UtcNow());
    game.Profiles.TrySaveProfile();
}

void Manager::MergeActiveChallenges() {
    allChallenges = PermanentChallenges();
    allChallenges.insert(allChallenges.end(), activeChallenges.begin(), activeChallenges.end());
}

void Manager::Update() {
    // The weekly check rests during a race. A week that ends meanwhile is noticed afterwards, as
    // `previousUpdateTime` still holds the time of the last check.
    if (isInRace) {
        UpdateRaceRelatedChallenges();
    } else {
        PickNewChallengesIfNecessary();
    }
}

void Manager::PickNewChallengesIfNecessary() {
    if (timeSinceChallengesPicked.Seconds(game.Time) < WeeklyCheckSeconds) {
        return;
    }
    timeSinceChallengesPicked = TimeSince(game.Time);
    const engine::DateTime now = game.Clock.LocalNow();
    const engine::DateTime before = std::exchange(previousUpdateTime, now);
    if (isInitialized && WeekOf(now) > WeekOf(before)) {
        // A copy, because the draw clears `activeChallenges`.
        const ChallengeList lastWeek = activeChallenges;
        PickTimeLimitedChallenges();
        MergeActiveChallenges();
        ReportNewWeek(lastWeek);
    }
}

void Manager::ReportNewWeek(const ChallengeList& lastWeek) const {
    for (const auto& challenge : activeChallenges) {
        AllEvents::ChallengePicked(challenge->AssetId());
    }
    int completed = 0;
    for (const auto& challenge : lastWeek) {
        completed += challenge->IsUnlocked();
        if (!Misc::Contains(activeChallenges, challenge)) {
            AllEvents::ChallengeAborted(challenge->AssetId(), challenge->PercentProgress(),
                                        static_cast<float>(challenge->TotalProgress()));
        }
    }
    AllEvents::NewWeekStarted(static_cast<int>(lastWeek.size()), completed);
}

// Without frames the challenges are not updated, but a reached goal is still paid. Paying directly
// after the update settles a goal in the step that reached it; progress short of a goal is not
// written here.
void Manager::UpdateRaceRelatedChallenges() {
    const RaceParameters race = game.Race.FetchRaceParameters();
    const std::optional<PlayerFrames> frames = game.Race.GetPlayerSimulationData();
    for (const auto& challenge : allChallenges) {
        if (frames) {
            challenge->ExplicitUpdate(race, *frames);
        }
        ClaimRewardsIfNecessary(*challenge);
    }
}

void Manager::RaceStarted() {
    isInRace = true;
    const RaceParameters race = game.Race.FetchRaceParameters();
    for (const auto& challenge : allChallenges) {
        challenge->RaceStarted(race, game.Race.PlayerEvents());
    }
}

void Manager::RaceCancelled() {
    // The exchange ends the race and tells whether one was on. After `RaceCompleted` the flag is
    // already down, so a cancel then books nothing as abandoned and just pays and saves.
    const bool isAbandoned = std::exchange(isInRace, false) && !game.Race.IsFinished();
    const RaceParameters race = game.Race.FetchRaceParameters();
    for (const auto& challenge : allChallenges) {
        if (isAbandoned && challenge->RaceCancelled(race)) {
            Write(*challenge);
        }
        ClaimRewardsIfNecessary(*challenge);
    }
    game.Profiles.TrySaveProfile();
}

void Manager::RaceCompleted() {
    isInRace = false;
    const RaceParameters race = game.Race.FetchRaceParameters();
    for (const auto& challenge : allChallenges) {
        if (challenge->RaceCompleted(race)) {
            // Written before the claim, so that progress short of the goal is kept too; a claim
            // writes the challenge again with its mark.
            Write(*challenge);
        }
        ClaimRewardsIfNecessary(*challenge);
    }
    game.Profiles.TrySaveProfile();
}

void Manager::ClaimRewardsIfNecessary(Challenge& challenge) {
    if (challenge.ShouldUnlock()) {
        // The rewards and the mark that they have been paid are saved together.
        PlayerProfileManager::BookingTransaction booking(game.Profiles);
        challenge.ClaimRewards(game.Profiles);
        // `Write` records whether the reward has been claimed as it stands now, so it has to
        // follow the payment and precede the commit.
        Write(challenge);
        booking.Commit();
        AllEvents::ChallengeCompleted(challenge.AssetId());
    }
}

Challenge* Manager::Find(std::string_view assetId) const {
    const auto found = std::find_if(allChallenges.begin(), allChallenges.end(),
                                    [assetId](const auto& challenge) { return challenge->AssetId() == assetId; });
    return found == allChallenges.end() ? nullptr : found->get();
}

void Manager::QA_CompleteAllChallengesOnTrack() {
    const RaceParameters race = game.Race.FetchRaceParameters();
    for (const auto& challenge : allChallenges) {
        if (IsRelevantForThisChallenge(challenge->ValidOnTheseRaces, race)) {
            challenge->QA_CompleteChallenge();
        }
    }
}

void Manager::QA_ResetAllChallenges() {
    for (const auto& challenge : allChallenges) {
        Restart(*challenge);
    }
    game.Profiles.TrySaveProfile();
}

void Manager::QA_RepickChallenges() {
    // If the last check is less than ten seconds old, the call below returns early and leaves this
    // mark for the next check in `Update`.
    previousUpdateTime = engine::MinDateTime;
    PickNewChallengesIfNecessary();
}

void Manager::Restart(Challenge& challenge) {
    challenge.ResetProgress();
    Write(challenge);
}

void Manager::Write(const Challenge& challenge) {
    UpdateChallengeProgress(game.Profiles.Profile(),
                            {challenge.AssetId(), challenge.GetType() == Type::TimeLimited, challenge.TotalProgress(),
                             challenge.HasRewardBeenClaimed()},
                            game.Clock.UtcNow());
}

const PlayerChallenge* Manager::ReadProgress(const Challenge& challenge) const {
    return FindChallenge(game.Profiles.Profile(), challenge.AssetId());
}

int Manager::WeekOf(engine::DateTime local) const {
    return DateTimeExtensions::WeekOfYearCultureSensitive(local, game.Localization.CurrentCulture());
}

} // namespace vellora::Challenges
