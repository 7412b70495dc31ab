#pragma once

#include "framework/phases/GamePhase.h"
#include "ui/results/finish/ResultWidgets.h"

namespace vellora {

class CheckpointTimeSoloUiController;
class CheckpointTimeUiController;
class SimulationManager;

/// On the host's track; invalid before the first finish there, and none without a profile.
std::optional<RaceResult> StoredPersonalBest(const SimulationManager& host);

/// Shows the outcome of the run whenever it is enabled, and leads on through the screens after a race.
class RaceFinishScreen final : public engine::Component {
public:
    struct CompetitorData {
        RaceResult Result;
        std::vector<Racetime> CheckpointTimes;
        std::string Name;
    };

    struct Data {
        RaceResult PersonalBest;
        CompetitorData Player;
        /// Its result is invalid after a race alone.
        CompetitorData Ghost;
    };

    explicit RaceFinishScreen(MetaPhase machine) : metaPhase(machine) {}

    /// Queues the phase that follows the current one in the sequence, if there is one.
    void AdvanceGamePhaseSequence() const;

    std::vector<GamePhase> defaultGamePhaseSequence;
    std::vector<GamePhase> tutorialGamePhaseSequence;

    engine::Ref<RaceResultController> playerResults, ghostsResults;
    engine::Ref<PersonalBestController> personalBest;
    engine::Ref<CheckpointTimeUiController> checkpointsContainer;
    engine::Ref<CheckpointTimeSoloUiController> checkpointsContainerSolo;
    /// For the last checkpoint, which is the finish line.
    engine::Ref<FinishScreenCheckpoint> finishCheckpoint;
    engine::Ref<engine::Widget> victoryText, defeatText, finishText;
    std::vector<engine::Ref<engine::Widget>> hiddenInTutorial, hiddenOutsideTutorial;

    /// True for a victory.
    Event<bool> onRaceFinished;

private:
    void OnEnable() override;
    void GatherData(const SimulationManager& host);
    void ShowTutorialParts() const;
    void ShowResults(RaceResultType outcome) const;
    void ShowOutcome(RaceResultType outcome);
    void ShowCheckpoints() const;
    void ShowFinishCheckpoint() const;
    bool HasGhost() const { return data.Ghost.Result.IsValid(); }

    MetaPhase metaPhase;
    Data data;
};

} // namespace vellora
