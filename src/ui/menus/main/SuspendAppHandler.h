#pragma once

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "framework/phases/Phases.h"

namespace vellora {

class ConfirmationPopUpHandler;
struct ConfirmationResult;

/// The way back from the main menu, which leads out of the game.
class SuspendAppHandler final : public engine::Component {
public:
    /// Unless anything lies over the main menu or it is being left: on a phone, moves the game to the background; on a
    /// desktop, where nothing would bring it back, asks whether to quit.
    void Suspend() const;

    GamePhase popupIdlePhase = Phases::Popup::Idle;
    GamePhase authIdlePhase = Phases::Account::Idle;
    GamePhase settingsIdlePhase = Phases::Settings::Idle;
    GamePhase menuMainPhase = Phases::MainMenu::Main;
    /// Asks whether to quit; without it the game always goes to the background.
    engine::Ref<ConfirmationPopUpHandler> quitQuestion;

private:
    /// The back key that the question was open for is the question's own, and closes it.
    void OnEndOfFrame() override;
    bool IsMenuInFront() const;
    engine::Task<ConfirmationResult> Quit() const;

    bool wasQuestionOpen = false;
};

} // namespace vellora
