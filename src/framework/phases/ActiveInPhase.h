#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/phases/ActiveDuring.h"
#include "framework/phases/GamePhases.h"

namespace vellora {

/// Keeps its object active during some phases only. The object starts active, so its components get one enable and
/// disable at load: put those whose enable has effects on a child that `ShowWhileActivated` switches.
class ActiveInPhase final : public engine::Component, public IPhaseSubscriber {
public:
    explicit ActiveInPhase(vellora::ActiveDuring phases) : ActiveDuring(std::move(phases)) {}

    /// Whether the nearest `ActiveInPhase` on or above the object wants it shown; false when there is none.
    static bool IsActiveInCurrentPhase(const engine::SceneObject& object);

    /// Switches `content` off now, and from then on along with this object, but without the enable at load.
    void ShowWhileActivated(engine::SceneObject& content);

    const vellora::ActiveDuring ActiveDuring;
    /// In game time. Above 0, the machine waits this long between `OnPlayOutroAnimation` and the switch.
    float OutroAnimationDurationSeconds = 0;

    /// One of these two is raised at every switch of the machine.
    Event<> OnActivated;
    Event<> OnDeactivated;
    Event<> OnPlayOutroAnimation;

private:
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// Ahead of the screen's other components, which then don't start until the screen is first shown.
    int ExecutionOrder() const override { return -100; }

    int OnPhaseEnding(std::optional<GamePhase> endingPhase, GamePhase nextPhase) override;
    void OnPhaseStarted(GamePhase startedPhase) override;
    void SetUiActive(bool isActive) override;

    bool SetActive(std::optional<GamePhase> startedPhase);
    bool StartOutroAnimation();
    engine::Task<> InvokeOutroAnimationFinishedWithDelay();
    void InvokeOutroAnimationFinished();
    void Deactivate();

    GamePhases* subscribedGame = nullptr;
    engine::TaskHandle outroWait;
    bool isOutroPending = false;
    std::vector<engine::Ref<engine::SceneObject>> contents;
};

/// Makes `object` a screen or decoration of those phases.
inline ActiveInPhase& ShowDuring(engine::SceneObject& object, ActiveDuring phases) {
    return object.Add<ActiveInPhase>(std::move(phases));
}

} // namespace vellora
