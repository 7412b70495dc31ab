#include "services/phases/PhaseRequester.h"

#include "framework/CoreSystems.h"

namespace vellora {

void PhaseRequester::Request(GamePhase phase) {
    Forget();
    const GamePhases* machine = core.GetGamePhasesFor(phase.MetaPhase);
    if (machine && machine->IsInTransition()) {
        // This event comes last, so the pending phase's listeners have all seen it begin.
        retry = machine->HostOnPhaseStarted.Subscribe([this, phase](std::string_view) { Request(phase); });
    } else {
        core.SetGamePhase(phase);
    }
}

} // namespace vellora
