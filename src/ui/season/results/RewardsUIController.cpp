/*
 * Reads the race's trophies when it is enabled, lists them, and then counts them into the season
 * bar frame by frame. The list, the bar and the tier-up decision all use the copy in `data`, so
 * they agree with each other. `animationProgression` runs from 0 to 1, and 1 means that no
 * counting is under way. Input leads either to the tier-up panel or to `onUiComplete`.
 */
#include "ui/season/results/RewardsUIController.h"

#include "engine/tasks/Waits.h"
#include "engine/widgets/Transition.h"
#include "presentation/audio/AudioEventEmitter.h"
#include "progression/rewards/RaceRewardsTracker.h"
#include "ui/common/components/ProgressBar.h"
#include "ui/common/components/SmallComponents.h"
#include "ui/season/SkiPassTierHolder.h"
#include "ui/season/TierStanding.h"

#include <fmt/core.h>

namespace vellora {

void RewardsUiEntry::SetData(const Data& data) const {
    sourceText->SetText(data.Source.IsEmpty() ? engine::LocalizedString::Verbatim("Null") : data.Source);
    trophyNumberText->SetText(std::to_string(data.Trophies));
}

int RewardsUIController::Data::TrohpiesReceivedThisRace() const {
    int sum = 0;
    for (const RewardsUiEntry::Data& entry : EntryData) {
        sum += entry.Trophies;
    }
    return sum;
}

void RewardsUIController::OnEnable() {
    mainUi->SetShown(true);
    tierUpUi->SetShown(false);
    data = CreateData();
    UpdateUI();
}

RewardsUIController::Data RewardsUIController::CreateData() const {
    const auto& tracker = Use<RaceRewardsTracker>();
    const Season* season = ActiveSeason();
    Data race{.Season = season ? *season : Season(), .PreviousTrophies = tracker.PreviousSeasonPassTrophies()};
    for (const auto& [reward, source] : tracker.GetRewardsSinceLastRace()) {
        // Empty rewards and those of other kinds are passed over, so only trophies get a row and
        // enter the sum.
        if (const auto* trophies = reward ? std::get_if<RewardTrophy>(&*reward) : nullptr) {
            race.EntryData.push_back({trophies->Trophies, source});
        }
    }
    return race;
}

void RewardsUIController::UpdateUI() {
    rewardsUIEntryContainer->DestroyChildrenNow();
    for (const RewardsUiEntry::Data& entry : data.EntryData) {
        UiUtils::InstantiateDynamicUi(rewardsUIEntryTemplate, *rewardsUIEntryContainer)
            ->Get<RewardsUiEntry>()
            ->SetData(entry);
    }
    const int received = data.TrohpiesReceivedThisRace();
    totalGainedTrophyNumberText->SetText(std::to_string(received));
    totalGainedTrophyHolder->SetShown(received > 0);
    seasonHolder->SetShown(!data.Season.SeasonTiers.empty());

    // Counting needs trophies and a visible bar, so the holder has to be shown or hidden before
    // this line. With 1, the call below draws the final state at once, and its two equal shares
    // keep the point sound silent.
    animationProgression = received > 0 && seasonHolder->Object().IsActive() ? 0 : 1;
    if (animationProgression < 1) {
        audioFill->Play();
    }
    UpdateProgressionAnimation(animationProgression, animationProgression);
}

void RewardsUIController::OnFrame() {
    if (animationProgression >= 1) {
        return;
    }
    // A duration of 0 gives a full step instead of a division by zero. The cap at 1 makes the last
    // frame land on the exact total.
    const float step = progressAnimationSeconds > 0 ? GetTime().Delta / progressAnimationSeconds : 1;
    const float previous = std::exchange(animationProgression, std::min(animationProgression + step, 1.0f));
    UpdateProgressionAnimation(animationProgression, previous);
    if (animationProgression >= 1) {
        audioFill->Stop();
    }
}

void RewardsUIController::UpdateProgressionAnimation(float t, float previous) {
    const auto received = static_cast<float>(data.TrohpiesReceivedThisRace());
    // Whole trophies go into the standing, and the rest moves only the bar. With 5 received and
    // `t` at 0.5, 2.5 are due: 2 are counted and 0.5 is the part of the next one. Several trophies
    // within one frame make one sound.
    const float counted = std::floor(received * t);
    if (counted > std::floor(received * previous)) {
        audioPoint->Play();
    }
    const TierStanding standing(data.Season, data.PreviousTrophies + static_cast<int>(counted));
    progressBar->SetProgress(standing.ShareOfTier(received * t - counted));
    trophyProgressionText->SetText(fmt::format("{} / {}", standing.Trophies, standing.Goal));
    nextTierHolder->Set(standing.Tier + 1, data.Season);
}

void RewardsUIController::UserInput() {
    // Presses during the outro are ignored, so they neither restart it nor raise `onUiComplete`
    // early.
    if (outroWait.IsRunning()) {
        return;
    }
    const bool isTierUpShown = tierUpUi->Object().IsActive();
    auto* animation = tierUpUi->Object().Get<engine::Transition>();
    // Compares the standings before and after the race, not how far the bar has run, so an early
    // press still leads to the panel. If two tiers were completed, one panel shows the higher.
    const int completedTiers = TierStanding(data.Season, data.TotalTrophies()).CompletedTiers();
    if (isTierUpShown && tierUpUiOutroSeconds > 0 && animation) {
        animation->PlayOutro();
        outroWait = WhileEnabled(CallOnUiCompleteWithDelay(tierUpUiOutroSeconds));
    } else if (!isTierUpShown && TierStanding(data.Season, data.PreviousTrophies).CompletedTiers() < completedTiers) {
        ShowTierUp(completedTiers);
    } else {
        OnUiComplete();
    }
}

void RewardsUIController::ShowTierUp(int completedTiers) {
    // The bar is out of sight from here on, and must not be heard either.
    animationProgression = 1;
    audioFill->Stop();
    audioTierUp->Play();
    tierUpUi->SetShown(true);
    mainUi->SetShown(false);
    tierUpUi->Object().GetInChildren<SkiPassTierHolder>()->Set(completedTiers, data.Season);
}

engine::Task<> RewardsUIController::CallOnUiCompleteWithDelay(float seconds) {
    co_await engine::Seconds(seconds);
    OnUiComplete();
}

void RewardsUIController::OnUiComplete() {
    tierUpUi->SetShown(false);
    onUiComplete.Raise();
}

} // namespace vellora
