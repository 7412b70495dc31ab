/*
 * Keeps a per-race list of rewards by listening to two events. The pre-race phase empties the list
 * and notes the trophy total; after that each reward received is appended.
 */
#include "progression/rewards/RaceRewardsTracker.h"

#include "framework/CoreSystems.h"
#include "framework/phases/Phases.h"
#include "progression/profile/PlayerProfileManager.h"

namespace vellora {

RaceRewardsTracker::RaceRewardsTracker(CoreSystems& core, PlayerProfileManager& profiles) {
    listeners +=
        core.GetGamePhasesFor(Phases::Race::Meta)->OnPhaseStarted.Subscribe([this, &profiles](GamePhase phase) {
            if (phase == Phases::Race::PreRace) {
                rewardsSinceLastRace.clear();
                // Read as the list is emptied, so that total and list share one starting point.
                previousSeasonPassTrophies = profiles.CurrentSeasonTrophies();
            }
        });
    listeners += profiles.OnRewardReceived.Subscribe(
        [this](const RewardWithSource& reward) { rewardsSinceLastRace.push_back(reward); });
}

} // namespace vellora
