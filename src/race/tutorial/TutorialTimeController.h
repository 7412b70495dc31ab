#pragma once

#include "engine/scene/Component.h"

namespace vellora {

/// Slows the whole game to a standstill for a lesson, and brings it back to speed. No phase switches while it stands.
class TutorialTimeController final : public engine::Component {
public:
    enum class State { DoNothing, FreezeTime, UnfreezeTime };

    /// Real seconds. A ramp of no length takes one frame.
    struct Timing {
        float FreezeDuration = 2.0f;
        float UnfreezeDuration = 2.0f;
        /// From the standstill until `InputEnabled`.
        float InputEnableDelay = 2.0f;
    };

    TutorialTimeController() = default;
    explicit TutorialTimeController(const Timing& seconds) : timing(seconds) {}

    void FreezeTime();
    void UnfreezeTime();

    /// Whether a lesson may take the player's input as its answer.
    bool InputEnabled() const { return inputEnabled; }
    void SetInputEnabled(bool value) { inputEnabled = value; }

    Event<> TimeFrozen;
    Event<> TimeUnfrozen;

private:
    void OnFrame() override;
    void OnDisable() override;

    /// Whether the time scale has arrived.
    bool RampTowards(float scale, float duration);
    engine::Task<> EnableInputLater();

    Timing timing;
    State m_state = State::DoNothing;
    bool inputEnabled = false;
    engine::TaskHandle inputDelay;
};

} // namespace vellora
