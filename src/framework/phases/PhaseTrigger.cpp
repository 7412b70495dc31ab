/*
 * Requests a follow-up phase whenever the watched machine starts a phase that one of its triggers
 * names.
 */
#include "framework/phases/PhaseTrigger.h"

#include "framework/CoreSystems.h"

namespace vellora {

void PhaseTrigger::OnStart() {
    if (GamePhases* machine = CoreSystems::Instance()->GetGamePhasesFor(PhasesToListenTo)) {
        WhileAlive(machine->OnPhaseStarted.Subscribe(*this, &PhaseTrigger::OnPhaseStarted));
    }
}

void PhaseTrigger::OnPhaseStarted(GamePhase started) {
    // The subscription is tied to the component's life, not its being enabled, so that is checked
    // at each event.
    if (!IsActiveAndEnabled()) {
        return;
    }
    for (const Trigger& trigger : Triggers) {
        if (trigger.CurrentPhase != started) {
            continue;
        }
        CoreSystems::Instance()->SetGamePhase(trigger.NextPhase);
        if (trigger.StopTriggerEvaluation) {
            return;
        }
    }
}

} // namespace vellora
