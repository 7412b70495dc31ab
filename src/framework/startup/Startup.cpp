/*
 * Runs the components strictly in the vector's order as one coroutine: initialise, poll until
 * ready, then go on to the next. An empty vector goes straight to completion.
 */
#include "framework/startup/Startup.h"

#include "engine/tasks/Waits.h"
#include "framework/CoreSystems.h"

namespace vellora {
namespace {

constexpr double PollSeconds = 0.1;

} // namespace

void Startup::StartInitialization(std::vector<IStartupComponent*> components) {
    tasks.Start(Run(std::move(components)));
}

engine::Task<> Startup::Run(std::vector<IStartupComponent*> components) {
    progress = 0;
    for (IStartupComponent* component : components) {
        component->Initialize();
        while (!component->IsReady()) {
            co_await engine::Seconds(PollSeconds);
        }
        // Four components add 0.25 each. Rounded shares such as thirds may not sum to exactly 1,
        // so Complete sets the final value.
        progress += 1.0f / static_cast<float>(components.size());
        co_await engine::Seconds(PollSeconds);
    }
    Complete();
}

void Startup::Complete() {
    progress = 1;
    isComplete = true;
    InitialisationComplete.Raise();
    // An unset IsTutorialDue counts as no tutorial.
    core.SetGamePhase(IsTutorialDue && IsTutorialDue() ? tutorialGamePhase : phaseAfterLoadFromMenu);
}

} // namespace vellora
