#include "ui/menus/main/SuspendAppHandler.h"

#include "engine/platform/Platform.h"
#include "framework/Systems.h"

namespace vellora {

void SuspendAppHandler::Suspend() const {
    const Systems& systems = Systems::Get();
    for (const GamePhase phase : {popupIdlePhase, authIdlePhase, settingsIdlePhase, menuMainPhase}) {
        if (!systems.IsCurrentPhase(phase)) {
            return;
        }
    }
    if (!systems.GetGamePhasesFor(menuMainPhase.MetaPhase)->IsCurrentPhaseEnding()) {
        Use<engine::Platform>().MoveToBackground();
    }
}

} // namespace vellora
