#pragma once

#include "engine/scene/Component.h"
#include "framework/phases/Phases.h"

namespace vellora {

/// The way back from the main menu, which leads out of the game.
class SuspendAppHandler final : public engine::Component {
public:
    /// Moves the game to the background, unless anything lies over the main menu or it is being left.
    void Suspend() const;

    GamePhase popupIdlePhase = Phases::Popup::Idle;
    GamePhase authIdlePhase = Phases::Account::Idle;
    GamePhase settingsIdlePhase = Phases::Settings::Idle;
    GamePhase menuMainPhase = Phases::MainMenu::Main;
};

} // namespace vellora
