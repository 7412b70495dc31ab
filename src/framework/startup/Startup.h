#pragma once

#include "base/Event.h"
#include "engine/tasks/TaskScope.h"
#include "framework/IStartupComponent.h"
#include "framework/phases/GamePhase.h"

namespace vellora {

class CoreSystems;

/// Initialises the start-up components one after another, waiting for each without a time-out, and then requests the
/// first phase.
class Startup {
public:
    Startup(engine::Scheduler& scheduler, CoreSystems& core, GamePhase phaseAfterLoadFromMenu,
            GamePhase tutorialGamePhase)
        : core(core), phaseAfterLoadFromMenu(phaseAfterLoadFromMenu), tutorialGamePhase(tutorialGamePhase),
          tasks(scheduler) {}

    void StartInitialization(std::vector<IStartupComponent*> components);

    /// 0 to 1.
    float Progress() const { return progress; }
    bool IsComplete() const { return isComplete; }

    /// Asked once all is ready: whether there is a profile whose first race is still to be run.
    std::function<bool()> IsTutorialDue;
    /// Raised once, before the first phase is requested.
    Event<> InitialisationComplete;

private:
    engine::Task<> Run(std::vector<IStartupComponent*> components);
    void Complete();

    CoreSystems& core;
    GamePhase phaseAfterLoadFromMenu;
    GamePhase tutorialGamePhase;
    float progress = 0;
    bool isComplete = false;
    engine::TaskScope tasks;
};

} // namespace vellora
