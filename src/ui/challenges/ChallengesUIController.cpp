/*
 * Flattens the challenge groups into one sequence of headers and entries and turns it into scene
 * objects step by step. Starting anew destroys the objects made so far, sorts again and rewinds
 * the index; each frame then carries on from that index. The filters are applied only at the
 * moment of revealing, so the sequence also holds entries that will be skipped.
 */
#include "ui/challenges/ChallengesUIController.h"

#include "engine/localization/Localization.h"
#include "framework/Systems.h"
#include "framework/phases/ActiveInPhase.h"
#include "framework/tracks/TrackList.h"
#include "progression/challenges/Manager.h"
#include "progression/profile/PlayerProfileManager.h"
#include "race/SimulationManager.h"
#include "ui/challenges/ChallengeProgressUI.h"
#include "ui/menus/RaceLaunch.h"

namespace vellora {

using Challenges::Challenge;

void ChallengesUIController::OnEnable() {
    // When the list would be empty and a phase is set, nothing is subscribed either, so a later
    // refresh does not fill the list before the next enable.
    if (!AdvanceToGamePhaseIfNoProgress || CalculateNumChallengesToShow() > 0) {
        ShowChallengeProgress();
        WhileEnabled(Systems::Get().Challenges->Refreshed.Subscribe([this] { ShowChallengeProgress(); }));
        WhileEnabled(Use<engine::Localization>().SelectedLocaleChanged().Subscribe(
            [this](const engine::Locale&) { ShowChallengeProgress(); }));
    } else if (ActiveInPhase::IsActiveInCurrentPhase(Object())) {
        QueuePhase(*AdvanceToGamePhaseIfNoProgress);
    }
}

int ChallengesUIController::CalculateNumChallengesToShow() const {
    const Challenges::ChallengeList& all = Systems::Get().Challenges->AllChallenges();
    return static_cast<int>(std::count_if(all.begin(), all.end(), [this](const auto& one) { return IsListed(*one); }));
}

void ChallengesUIController::SetFilterTrack(const TrackIdentifier* track) {
    FilterTrack = track ? track->TrackName : "";
    ShowChallengeProgress();
}

void ChallengesUIController::ShowChallengeProgress() {
    // The member is emptied before the first object is destroyed, so it does not hold references
    // to objects that are going away.
    for (const auto& object : std::exchange(progressUpdates, {})) {
        object->DestroyNow();
    }
    nextRevealIndex = 0;
    elapsedTimeSinceLastReveal = TimeSince::Never();
    SortChallenges();
    RevealWhatIsDue();
}

void ChallengesUIController::SortChallenges() {
    // Two passes over the source put the open challenges first and keep the source's order within
    // each half: A met, B open, C met becomes header, B, A, C.
    const auto addGroup = [this](const Group& group, const Challenges::ChallengeList& source, auto belongs) {
        sortedChallenges.push_back({&group, nullptr});
        for (const bool isUnlocked : {false, true}) {
            for (const auto& challenge : source) {
                if (belongs(*challenge) && challenge->IsUnlocked() == isUnlocked) {
                    sortedChallenges.push_back({&group, challenge.get()});
                }
            }
        }
    };
    const auto isDaily = [](const Challenge& challenge) { return challenge.ResetsEveryDay; };
    const Challenges::Manager& manager = *Systems::Get().Challenges;
    sortedChallenges.clear();
    // Daily challenges live among the permanent ones, so that source is read twice with opposite
    // tests and each of its challenges lands in exactly one group.
    addGroup(Daily, manager.PermanentChallenges(), isDaily);
    addGroup(Weekly, manager.TimeLimitedChallenges(), [](const Challenge&) { return true; });
    addGroup(Permanent, manager.PermanentChallenges(), std::not_fn(isDaily));
}

void ChallengesUIController::RevealWhatIsDue() {
    // Returning early leaves the index alone, so a later frame resumes at the same item.
    if (!IsActiveAndEnabled() || !Systems::Get().PlayerProfileManager->IsReady()) {
        return;
    }
    while (nextRevealIndex < sortedChallenges.size() &&
           elapsedTimeSinceLastReveal.Seconds(GetTime()) >= timeBetweenRevealsSeconds) {
        // Only an item that was made restarts the wait. With 0.1 seconds between reveals, three
        // filtered entries are passed over in one call, while two shown ones are at least 0.1
        // seconds apart.
        if (Reveal(sortedChallenges[nextRevealIndex++]) == RevealControlFlow::Yield) {
            elapsedTimeSinceLastReveal = TimeSince(GetTime());
        }
    }
}

ChallengesUIController::RevealControlFlow ChallengesUIController::Reveal(const Item& item) {
    const Challenge* challenge = item.Challenge;
    const engine::Template& look = challenge ? ProgressUpdateTemplate : item.In->Header;
    if (!look || (challenge && !(IsListed(*challenge) && CountsOnFilterTrack(*challenge)))) {
        return RevealControlFlow::Continue;
    }
    engine::SceneObject& object = item.In->Root->Instantiate(challenge ? challenge->AssetId() : "Header", look);
    progressUpdates.emplace_back(object);
    if (challenge) {
        object.Get<ChallengeProgressUI>()->PopulateProgressUpdate(*challenge, ProgressFillDurationSeconds);
    }
    return RevealControlFlow::Yield;
}

bool ChallengesUIController::IsListed(const Challenge& challenge) const {
    return !challenge.DontShowChallengeProgress &&
           (!OnlyShowChallengesWithProgressThisRace || challenge.HasMadeProgressThisRace());
}

bool ChallengesUIController::CountsOnFilterTrack(const Challenge& challenge) const {
    const SimulationManager* host = UseCurrentTrackAsFilterTrack ? SimulationManager::Instance() : nullptr;
    const std::string& wanted = host ? host->GetTrack().TrackName : FilterTrack;
    const std::string& own = challenge.ValidOnTheseRaces.Track;
    // An empty name on either side matches: a challenge without a track counts everywhere, and one
    // for "A" is dropped only when another track is wanted.
    return wanted.empty() || own.empty() || own == wanted;
}

} // namespace vellora
