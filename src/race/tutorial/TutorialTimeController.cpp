/*
 * Moves the world's time scale towards 0 or 1 a little per frame. FreezeTime and UnfreezeTime only
 * pick the direction and switch input; OnFrame then ramps, raises the matching event on arrival
 * and goes idle until the next request.
 */
#include "race/tutorial/TutorialTimeController.h"

#include "engine/scene/World.h"
#include "engine/tasks/Waits.h"

namespace vellora {
namespace {

constexpr float FrozenTimeScale = 0.0f;
constexpr float UnfrozenTimeScale = 1.0f;

} // namespace

void TutorialTimeController::FreezeTime() {
    m_state = State::FreezeTime;
    inputEnabled = false;
}

void TutorialTimeController::UnfreezeTime() {
    m_state = State::UnfreezeTime;
    inputEnabled = true;
    inputDelay.Cancel();
}

void TutorialTimeController::OnFrame() {
    if (m_state == State::FreezeTime && RampTowards(FrozenTimeScale, timing.FreezeDuration)) {
        // Set before the event is raised, so a listener that asks for the next ramp does not have
        // its request overwritten.
        m_state = State::DoNothing;
        TimeFrozen.Raise();
        inputDelay = WhileAlive(EnableInputLater());
    } else if (m_state == State::UnfreezeTime && RampTowards(UnfrozenTimeScale, timing.UnfreezeDuration)) {
        m_state = State::DoNothing;
        TimeUnfrozen.Raise();
    }
}

void TutorialTimeController::OnDisable() {
    // The scale belongs to the world, which would otherwise stay slowed without this component.
    GetWorld().SetTimeScale(UnfrozenTimeScale);
}

bool TutorialTimeController::RampTowards(float scale, float duration) {
    // Real time keeps the ramp even while the game slows. With a duration of 2, a frame of 0.5
    // seconds moves the scale by 0.25.
    const float step = duration > 0.0f ? GetTime().RealDelta / duration : 1.0f;
    GetWorld().SetTimeScale(engine::MoveTowards(GetTime().Scale, scale, step));
    return GetTime().Scale == scale;
}

engine::Task<> TutorialTimeController::EnableInputLater() {
    // Game time stands still here, so the wait has to count real seconds.
    co_await engine::RealSeconds(timing.InputEnableDelay);
    inputEnabled = true;
}

} // namespace vellora
