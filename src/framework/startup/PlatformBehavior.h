#pragma once

#include "engine/Application.h"

namespace vellora {

/// The application's pause and end, as events for the game.
class PlatformBehavior final : public engine::Component {
public:
    /// The game does not go on just because the application does: the player says when.
    void OnResumeApplicationButtonPressed() { OnAppResumed.Raise(); }

    Event<> OnAppPaused;
    Event<> OnAppResumed;
    Event<> OnAppQuit;

private:
    void OnCreate() override {
        auto& application = Use<engine::Application>();
        WhileAlive(application.Quitting.Subscribe([this] { OnAppQuit.Raise(); }));
        WhileAlive(application.PauseChanged.Subscribe([this](bool paused) {
            if (paused) {
                OnAppPaused.Raise();
            }
        }));
    }
};

} // namespace vellora
