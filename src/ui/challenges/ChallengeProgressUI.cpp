/*
 * Shows one challenge with its texts, rewards and a bar that fills over time, and plays the sounds
 * that go with it. PopulateProgressUpdate writes the texts and then calls SetFill, which either
 * jumps to the result or leaves a destination for OnFrame to approach. Both ways end in StopAt,
 * which raises the completion events. Whoever listens to those events must subscribe before the
 * entry is populated, as a jump raises them during the call.
 */
#include "ui/challenges/ChallengeProgressUI.h"

#include "engine/localization/Localization.h"
#include "framework/Systems.h"
#include "framework/phases/Phases.h"
#include "framework/tracks/TrackList.h"
#include "presentation/audio/AudioEventEmitter.h"
#include "presentation/audio/AudioManager.h"
#include "progression/challenges/Challenge.h"
#include "ui/common/components/ShardsHolder.h"
#include "ui/common/kit/Texts.h"
#include "ui/season/SeasonParts.h"

namespace vellora {
namespace {

constexpr float RewardSize = 24.0f;

// Takes the text by value, so the goal is written into a copy and the challenge keeps its own.
LocalizedString WithGoal(const Challenges::Challenge& challenge, LocalizedString text) {
    challenge.UpdateLocalizationValue(text);
    return text;
}

/// With the name of its track, if it counts on only one.
LocalizedString Describe(const Challenges::Challenge& challenge, const TrackList& tracks) {
    const LocalizedString goal = WithGoal(challenge, challenge.Description);
    // Null when the name matches no track; the plain goal is then the whole description.
    const TrackIdentifier* track = tracks.FindIdentifierForTrackName(challenge.ValidOnTheseRaces.Track);
    return track ? Text("Challenges: On Track").With("goal", goal).With("track", track->LocalizedTrackName) : goal;
}

void ShowRewards(engine::Widget& row, const std::vector<Reward>& rewards) {
    // An entry can be populated again, and the old amounts must not stay beside the new ones.
    row.Object().DestroyChildrenNow();
    for (const Reward& reward : rewards) {
        if (const auto* shards = std::get_if<RewardShard>(&reward)) {
            ShardsAmount(row, "Shards", RewardSize).SetShards(static_cast<int>(shards->Shards));
        } else if (const auto* trophies = std::get_if<RewardTrophy>(&reward)) {
            TrophyAmount(row, "Trophies", RewardSize).SetText(std::to_string(trophies->Trophies));
        }
    }
}

// 30 of 120 gives 0.25. Progress beyond the goal gives 1, and so does a goal of 0, which therefore
// never reaches the division.
float ShareOfGoal(const Challenges::Challenge& challenge, std::uint64_t progress) {
    const std::uint64_t goal = challenge.MaxProgress();
    return progress >= goal ? 1.0f : static_cast<float>(progress) / static_cast<float>(goal);
}

bool IsAfterRace() {
    const AudioManager* audio = AudioManager::Instance();
    return Systems::Get().IsCurrentPhase(Phases::Race::EndOfRaceWeeklyChallenges) && audio && !audio->IsInMenu();
}

} // namespace

void ChallengeProgressUI::PopulateProgressUpdate(const Challenges::Challenge& challenge, float fillSeconds) {
    // Must come before SetFill: it sets the duration that SetFill reads, and it empties the bar,
    // which would otherwise wipe out a fill already begun.
    PopulateCommonInfo(challenge, fillSeconds);
    ProgressLabel->SetText(challenge.GetProgressText(Use<engine::Localization>().CurrentCulture()));
    SetFill(ShareOfGoal(challenge, challenge.TotalProgress()), ShareOfGoal(challenge, challenge.PreviousProgress()),
            challenge.ProgressUIFillDurationSeconds);
}

void ChallengeProgressUI::PopulateCommonInfo(const Challenges::Challenge& challenge, float fillSeconds) {
    NameLabel->SetText(WithGoal(challenge, challenge.Name));
    DescriptionLabel->SetText(Describe(challenge, Use<TrackList>()));
    Icon->SetName(challenge.Icon);
    if (RewardsHolder) {
        ShowRewards(*RewardsHolder, challenge.Rewards);
    }
    SetFillImmediate(0);
    ProgressFillDurationSeconds = fillSeconds;
}

// The duration is the time for a whole bar, so a short step takes less. With 2 seconds the bar
// gains 0.5 per second, and going from 0.25 to 0.75 takes 1 second.
void ChallengeProgressUI::SetFill(float to, float from, float secondsUnlessOverridden) {
    if (from < 0 || ProgressFillDurationSeconds == 0) {
        // A jump raises the completion events but not OnFillStarted.
        StopAt(to);
        return;
    }
    // Clears any earlier destination, so it has to run before the new one is set.
    SetFillImmediate(from);
    OnFillStarted.Raise();
    destinationFill01 = engine::Clamp01(to);
    // A positive override wins; a negative one leaves the challenge's own time in force.
    fillIncrementPerSecond =
        1 / (ProgressFillDurationSeconds > 0 ? ProgressFillDurationSeconds : secondsUnlessOverridden);
}

void ChallengeProgressUI::SetFillImmediate(float fill) {
    // Without this, OnFrame would go on moving a bar that was just set by hand.
    destinationFill01.reset();
    if (Fill) {
        Fill->SetFillAmount(fill);
    }
}

void ChallengeProgressUI::OnFrame() {
    if (Fill && destinationFill01) {
        Fill->SetFillAmount(Fill->FillAmount() + fillIncrementPerSecond * GetTime().Delta);
        if (Fill->FillAmount() >= *destinationFill01) {
            // The last step may overshoot, so the bar is put exactly on its destination.
            StopAt(*destinationFill01);
        }
    }
}

// Takes the value by copy, since SetFillImmediate resets the optional it may come from.
void ChallengeProgressUI::StopAt(float fill) {
    SetFillImmediate(fill);
    OnFillCompleted.Raise();
    if (fill >= 1) {
        OnChallengeCompleted.Raise();
    }
}

AudioWeeklyChallenge::AudioWeeklyChallenge(AudioEventEmitter& appearSound, AudioEventEmitter& fullSound)
    : appear(appearSound), full(fullSound) {}

void AudioWeeklyChallenge::Appear() const {
    if (IsAfterRace()) {
        appear->Play();
    }
}

// A full bar is reported in the menus too, where a jump raises the same event, so the check keeps
// those screens silent.
void AudioWeeklyChallenge::Full() const {
    if (IsAfterRace()) {
        full->Play();
    }
}

} // namespace vellora
