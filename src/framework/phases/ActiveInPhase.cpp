/*
 * Switches a scene object on and off as its phase machine changes phase, with an optional outro in
 * between. OnStart subscribes to the machine and takes over its present state. When a phase ends,
 * OnPhaseEnding either switches a leaving object off at once or starts an outro that the machine
 * counts. That count must be given back exactly once, by the timer, OnDisable or OnDestroy.
 * OnPhaseStarted then sets the final state.
 */
#include "framework/phases/ActiveInPhase.h"

#include "engine/tasks/Waits.h"
#include "engine/widgets/Canvas.h"
#include "framework/logging/Log.h"

namespace vellora {
namespace {

bool IsSwitchedOff(const engine::SceneObject& object) {
    return !object.IsActive() || (object.Parent() && IsSwitchedOff(*object.Parent()));
}

} // namespace

bool ActiveInPhase::IsActiveInCurrentPhase(const engine::SceneObject& object) {
    const auto* nearest = object.GetInParents<ActiveInPhase>();
    return nearest && nearest->ActiveDuring.IsActive();
}

void ActiveInPhase::ShowWhileActivated(engine::SceneObject& content) {
    content.SetActive(false);
    contents.emplace_back(content);
}

void ActiveInPhase::OnStart() {
    ActiveDuring.EnsureMetaPhasesCorrect(Object().Name());
    subscribedGame = ActiveDuring.GamePhaseManager();
    if (subscribedGame) {
        // The machine reports only changes, so the present state is fetched here; OnActivated and
        // OnDeactivated are not raised for it.
        subscribedGame->NotifyOnPhaseChange(*this);
        SetUiActive(subscribedGame->IsUIActive());
        SetActive(subscribedGame->CurrentPhase());
    }
}

void ActiveInPhase::OnDisable() {
    // Going down with its scene is how a track's screen normally leaves; `OnDestroy` then releases the machine.
    if (isOutroPending && (!IsEnabled() || IsSwitchedOff(Object()))) {
        Korvel::Log::Error("{} was disabled while waiting on its outro callback. Calling it now.", Object().Name());
        // Without the cancel, the timer could finish the same outro again and take a second one
        // off the machine's count.
        outroWait.Cancel();
        InvokeOutroAnimationFinished();
    }
}

void ActiveInPhase::OnDestroy() {
    if (isOutroPending) {
        subscribedGame->IsDonePlayingOutroAnimation();
    }
    if (subscribedGame) {
        std::exchange(subscribedGame, nullptr)->DontNotifyOnPhaseChange(*this);
    }
}

int ActiveInPhase::OnPhaseEnding(std::optional<GamePhase> endingPhase, GamePhase nextPhase) {
    // An object stays up when both phases are in its set: with {A, B}, A to B returns 0, while B
    // to C makes it leave.
    const bool isLeaving = ActiveDuring.IsActiveOn(endingPhase) && !ActiveDuring.IsActiveOn(nextPhase);
    return isLeaving && StartOutroAnimation() ? 1 : 0;
}

// Raised even when the state is unchanged, and a leaving object has already raised OnDeactivated
// in Deactivate, so listeners must cope with repeats.
void ActiveInPhase::OnPhaseStarted(GamePhase startedPhase) {
    (SetActive(startedPhase) ? OnActivated : OnDeactivated).Raise();
}

void ActiveInPhase::SetUiActive(bool isActive) {
    if (auto* ui = Object().Get<engine::Canvas>()) {
        ui->SetEnabled(isActive);
    }
}

bool ActiveInPhase::SetActive(std::optional<GamePhase> startedPhase) {
    const bool isActive = ActiveDuring.IsActiveOn(startedPhase);
    Object().SetActive(isActive);
    for (const auto& content : contents) {
        if (content) {
            content->SetActive(isActive);
        }
    }
    return isActive;
}

bool ActiveInPhase::StartOutroAnimation() {
    if (OutroAnimationDurationSeconds <= 0) {
        Deactivate();
        return false;
    }
    OnPlayOutroAnimation.Raise();
    isOutroPending = true;
    // Tied to the component's life, not its being enabled, so that the wait also ends below an inactive parent.
    outroWait = WhileAlive(InvokeOutroAnimationFinishedWithDelay());
    return true;
}

engine::Task<> ActiveInPhase::InvokeOutroAnimationFinishedWithDelay() {
    co_await engine::Seconds(OutroAnimationDurationSeconds);
    InvokeOutroAnimationFinished();
}

void ActiveInPhase::InvokeOutroAnimationFinished() {
    // Cleared first, because Deactivate can disable this component, and OnDisable would otherwise
    // finish the outro again.
    isOutroPending = false;
    subscribedGame->IsDonePlayingOutroAnimation();
    Deactivate();
}

void ActiveInPhase::Deactivate() {
    SetActive(std::nullopt);
    OnDeactivated.Raise();
}

} // namespace vellora
