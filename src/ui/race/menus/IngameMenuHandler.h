#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/phases/GamePhase.h"

namespace vellora {

/// What the buttons around a race do. In a scene without a race, only the ways to the menus do anything.
class IngameMenuHandler : public engine::Component {
public:
    /// These two request no phase; `OpenPauseMenu` and `BeginRace` are the whole of what their buttons do.
    void PauseRace();
    void StartRace();
    /// Waits for a transition that is under way, and does nothing in a phase that offers no pause.
    void OpenPauseMenu();
    void BeginRace();

    void ResumeRace();
    void RestartRace();
    void ResartRaceSkipIntros();
    void GoToMenu();
    void GoToTrackSelection();

    /// Hidden during the race that a new player must run first.
    std::vector<engine::Ref<engine::SceneObject>> HiddenInTutorial;

private:
    void OnEnable() override;
    engine::Task<> PauseWhenPossible();
    static void Leave(GamePhase menuPhase);
};

/// Notices that the window was minimised or lost the focus while the race is running or being rewound.
class ApplicationPauseHandler : public engine::Component {
public:
    Event<> onPause;

private:
    void OnEnable() override;
    void OnApplicationPause(bool isPaused);
};

} // namespace vellora
