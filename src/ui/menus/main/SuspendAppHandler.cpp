/*
 * Chooses between the background and a question when the player backs out, and does nothing unless
 * the main menu is in front.
 */
#include "ui/menus/main/SuspendAppHandler.h"

#include "engine/Application.h"
#include "engine/platform/Platform.h"
#include "framework/Systems.h"
#include "ui/common/components/ConfirmationPopUpHandler.h"

namespace vellora {

void SuspendAppHandler::Suspend() const {
    if (!IsMenuInFront()) {
        return;
    }
    auto& platform = Use<engine::Platform>();
    if (!quitQuestion || platform.HasTouchScreen()) {
        platform.MoveToBackground();
    } else if (!wasQuestionOpen) {
        // The flag dates from the end of the previous frame, so a press that has just closed the
        // question does not open it again.
        quitQuestion->Show([this] { return Quit(); }, nullptr);
    }
}

void SuspendAppHandler::OnEndOfFrame() {
    wasQuestionOpen = quitQuestion && quitQuestion->Object().IsActive();
}

engine::Task<ConfirmationResult> SuspendAppHandler::Quit() const {
    Use<engine::Application>().Quit();
    co_return ConfirmationResult{.Hide = true};
}

bool SuspendAppHandler::IsMenuInFront() const {
    const Systems& systems = Systems::Get();
    // Each of these must be current: a pop-up, account or settings phase other than idle lies over
    // the menu.
    for (const GamePhase phase : {popupIdlePhase, authIdlePhase, settingsIdlePhase, menuMainPhase}) {
        if (!systems.IsCurrentPhase(phase)) {
            return false;
        }
    }
    // The main phase stays current while it ends, so that is checked separately.
    return !systems.GetGamePhasesFor(menuMainPhase.MetaPhase)->IsCurrentPhaseEnding();
}

} // namespace vellora
