/*
 * Listens to the phase starts of the machines in Phases::Initial and, after a phase without
 * exclusive UI, hands the screen back to a machine whose current phase still wants it.
 */
#include "ui/common/components/ExclusiveUIKeeper.h"

#include "framework/Systems.h"
#include "framework/phases/Phases.h"

namespace vellora {

namespace {

bool WantsExclusiveUI(MetaPhase metaPhase) {
    const std::optional<GamePhase> current = Systems::Get().GetGamePhasesFor(metaPhase)->CurrentPhase();
    return current && current->HasExclusiveUI;
}

void RestoreExclusiveUI(GamePhase started) {
    using namespace Phases;
    // A pop-up alone does not get past this check; the account or settings machine must want the
    // screen.
    if (started.HasExclusiveUI || !(WantsExclusiveUI(Account::Meta) || WantsExclusiveUI(Settings::Meta))) {
        return;
    }
    // The order is the priority: a pop-up goes before settings, and the first match ends the
    // search.
    for (const MetaPhase machine : {Popup::Meta, Account::Meta, Settings::Meta}) {
        if (WantsExclusiveUI(machine)) {
            Systems::Get().SetExclusiveUI(machine, true);
            return;
        }
    }
}

} // namespace

void ExclusiveUIKeeper::OnEnable() {
    for (const GamePhase& initial : Phases::Initial) {
        WhileEnabled(Systems::Get().GetGamePhasesFor(initial.MetaPhase)->OnPhaseStarted.Subscribe(RestoreExclusiveUI));
    }
}

} // namespace vellora
