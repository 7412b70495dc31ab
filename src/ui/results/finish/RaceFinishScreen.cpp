/*
 * Fills the finish screen from the race held by the simulation manager, and picks the game phase
 * that comes after it. On enabling, GatherData first copies both competitors and the personal best
 * into `data`; the outcome is worked out once from those copies and passed to the methods that
 * show it. HasGhost, which tests the copied ghost result, then decides between the widgets for a
 * duel and those for a race alone. Without a simulation manager the widgets are left as they were.
 */
#include "ui/results/finish/RaceFinishScreen.h"

#include "framework/Systems.h"
#include "progression/profile/PlayerProfileManager.h"
#include "race/MandatoryTutorial.h"
#include "race/SimulationManager.h"
#include "ui/common/OptionalWidgets.h"
#include "ui/results/finish/CheckpointTables.h"

namespace vellora {
namespace {

RaceFinishScreen::CompetitorData CompetitorOf(const RaceGameData& race) {
    return {race.Round.Result, race.Round.CheckPointTimes, race.PlayerInfo.Nick};
}

} // namespace

std::optional<RaceResult> StoredPersonalBest(const SimulationManager& host) {
    PlayerProfileManager* profiles = Systems::Instance() ? Systems::Get().PlayerProfileManager : nullptr;
    if (!profiles || !profiles->GetPlayerProfile()) {
        return std::nullopt;
    }
    return profiles->Profile().GetProfileDataForTrack(host.GetParameters().TrackName).PersonalBest;
}

void RaceFinishScreen::AdvanceGamePhaseSequence() const {
    GamePhases* machine = Systems::Get().GetGamePhasesFor(metaPhase);
    if (!machine) {
        return;
    }
    const auto& sequence = MandatoryTutorial::Instance() ? tutorialGamePhaseSequence : defaultGamePhaseSequence;
    const auto current = std::find(sequence.begin(), sequence.end(), machine->CurrentPhase());
    // The distance to the end covers two cases at once: it is 0 if the current phase is not in the
    // sequence and 1 if it is the last, and neither has a successor. In a sequence of three, the
    // phase at index 1 gives 2, so the one at index 2 is queued.
    if (sequence.end() - current > 1) {
        machine->SetNextPhase(*std::next(current));
    }
}

void RaceFinishScreen::OnEnable() {
    const SimulationManager* host = SimulationManager::Instance();
    if (!host) {
        return;
    }
    // Must come first, since the outcome and HasGhost both read what it stores.
    GatherData(*host);
    const RaceResultType outcome = OutcomeOf(data.Player.Result, data.Ghost.Result);
    ShowTutorialParts();
    ShowResults(outcome);
    ShowOutcome(outcome);
    ShowCheckpoints();
    ShowFinishCheckpoint();
}

void RaceFinishScreen::GatherData(const SimulationManager& host) {
    data.Player = CompetitorOf(host.PlayerRaceData());
    // A default competitor replaces the one from an earlier race, so HasGhost turns false after a
    // race alone.
    data.Ghost = host.RacingGhost() ? CompetitorOf(host.RacingGhost()->RaceData) : CompetitorData();
    data.PersonalBest = StoredPersonalBest(host).value_or(RaceResult::CreateInvalid());
    // The stored best need not contain this run yet, so the better of the two is kept. A missing
    // profile counts as an invalid best.
    if (data.Player.Result.GetSortKeyOrWorst() < data.PersonalBest.GetSortKeyOrWorst()) {
        data.PersonalBest = data.Player.Result;
    }
}

void RaceFinishScreen::ShowTutorialParts() const {
    const bool isTutorial = MandatoryTutorial::Instance() != nullptr;
    for (const auto& widget : hiddenInTutorial) {
        UiUtils::Show(widget, !isTutorial);
    }
    for (const auto& widget : hiddenOutsideTutorial) {
        UiUtils::Show(widget, isTutorial);
    }
}

void RaceFinishScreen::ShowResults(RaceResultType outcome) const {
    if (playerResults) {
        playerResults->SetData(data.Player.Name, data.Player.Result, outcome);
    }
    if (ghostsResults) {
        ghostsResults->Object().SetActive(HasGhost());
        if (HasGhost()) {
            ghostsResults->SetData(data.Ghost.Name, data.Ghost.Result, Inverted(outcome));
        }
    }
    if (personalBest) {
        // GatherData has already merged this run into the best, so equality is the test. A run
        // that only ties the stored best therefore counts as new too.
        const bool isNewBest = data.Player.Result.GetSortKeyOrWorst() == data.PersonalBest.GetSortKeyOrWorst();
        personalBest->SetData(data.PersonalBest, isNewBest);
    }
}

void RaceFinishScreen::ShowOutcome(RaceResultType outcome) {
    UiUtils::Show(victoryText, outcome == RaceResultType::Victory);
    // A race alone raises false, just as a defeat does.
    onRaceFinished.Raise(outcome == RaceResultType::Victory);
    UiUtils::Show(defeatText, outcome == RaceResultType::Defeat);
    UiUtils::Show(finishText, outcome == RaceResultType::NoOpponent);
}

void RaceFinishScreen::ShowCheckpoints() const {
    const CompetitorData& player = data.Player;
    if (checkpointsContainer) {
        checkpointsContainer->Object().SetActive(HasGhost());
        if (HasGhost()) {
            checkpointsContainer->SetData({player.Result.MissedFlagCount, data.Ghost.Result.MissedFlagCount,
                                           player.CheckpointTimes, data.Ghost.CheckpointTimes});
        }
    }
    if (checkpointsContainerSolo) {
        checkpointsContainerSolo->Object().SetActive(!HasGhost());
        if (!HasGhost()) {
            checkpointsContainerSolo->SetData({player.CheckpointTimes, player.Result.MissedFlagCount});
        }
    }
}

void RaceFinishScreen::ShowFinishCheckpoint() const {
    // The finish is the last of the checkpoint times, so their count is its number: five times
    // make it checkpoint 5.
    const int number = static_cast<int>(data.Player.CheckpointTimes.size());
    if (finishCheckpoint && HasGhost()) {
        finishCheckpoint->Set(number, data.Player.Result.Time, data.Ghost.Result.Time);
    } else if (finishCheckpoint) {
        finishCheckpoint->Set(number, data.Player.Result.Time);
    }
}

} // namespace vellora
