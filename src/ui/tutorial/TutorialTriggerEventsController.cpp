/*
 * Takes one stop from entry through the freeze and the wait for input to the return of time, and
 * raises an event at each point. Which part it is in shows in its members: `freezing` is connected
 * from entry until time stands still, and `m_checkForInput` is set from then until the answer. It
 * does not change time itself, so listeners have to freeze it on `m_onStarted` and release it on
 * `m_onInputReceived`.
 */
#include "ui/tutorial/TutorialTriggerEventsController.h"

#include "engine/input/Input.h"
#include "engine/scene/TriggerVolume.h"
#include "framework/logging/Log.h"
#include "race/controls/MobileInput.h"
#include "race/tutorial/TutorialTimeController.h"
#include "ui/tutorial/TutorialHighlightScreen.h"

namespace vellora {

void TutorialTriggerEventsController::SubscribeToTimeUnfrozenEvent() {
    unfreezing = tutorialTimeController->TimeUnfrozen.Subscribe([this] { OnTimeUnfrozen(); });
}

void TutorialTriggerEventsController::ShowDimmer() {
    if (TutorialHighlightScreen* dimmer = TutorialHighlightScreen::Instance(GetWorld())) {
        // The fade advances only in the dimmer's own frame update, so its object has to be active.
        dimmer->Object().SetActive(true);
        dimmer->PlayIntro();
    } else {
        Korvel::Log::Error("TutorialHighlightScreen instance was null!");
    }
}

void TutorialTriggerEventsController::HideDimmer() {
    if (TutorialHighlightScreen* dimmer = TutorialHighlightScreen::Instance(GetWorld())) {
        dimmer->PlayOutro();
    }
}

bool TutorialTriggerEventsController::IsListening() const {
    // Time standing still is not enough: the time controller enables input separately, and until
    // then steering or braking answers nothing.
    return m_checkForInput && tutorialTimeController->InputEnabled();
}

void TutorialTriggerEventsController::OnCreate() {
    tutorialTimeController = Object().GetInParents<TutorialTimeController>();
    const auto& volume = *Object().Get<engine::TriggerVolume>();
    WhileAlive(volume.Entered.Subscribe(*this, &TutorialTriggerEventsController::OnTriggerEnter));
}

void TutorialTriggerEventsController::OnFrame() {
    // The key is watched during the freeze as well, before answers count. A tuck begun then and
    // still held is accepted as soon as the stop listens.
    if (freezing.IsConnected() || m_checkForInput) {
        tuckBegunInStop = tuckBegunInStop || Use<engine::Input>().WasPressed(engine::Key::Up);
    }
    if (IsListening() && IsInputGiven()) {
        // Cleared before the event, so that one stop is answered once and listeners already find
        // it closed.
        m_checkForInput = false;
        m_onInputReceived.Raise();
    }
}

void TutorialTriggerEventsController::OnDisable() {
    m_checkForInput = false;
    // The time controller is shared, so a connection left over would react to the freeze of
    // another stop.
    freezing = {};
    unfreezing = {};
}

void TutorialTriggerEventsController::OnTriggerEnter(engine::SceneObject& visitor) {
    if (m_triggerLayerMask & engine::MaskOf(visitor.Layer())) {
        tuckBegunInStop = false;
        m_onStarted.Raise();
        // Connected only on entry, so the other stops do not take this freeze for their own.
        freezing = tutorialTimeController->TimeFrozen.Subscribe([this] { OnTimeFrozen(); });
    }
}

void TutorialTriggerEventsController::OnTimeFrozen() {
    m_onTimeFrozen.Raise();
    m_checkForInput = true;
    freezing = {};
}

void TutorialTriggerEventsController::OnTimeUnfrozen() {
    m_onTimeUnfrozen.Raise();
    unfreezing = {};
}

bool TutorialTriggerEventsController::IsInputGiven() const {
    using engine::Key;
    const auto& input = Use<engine::Input>();
    const MobileInput& touch = MobileInput::Of(GetWorld());
    // A tap of a key can begin and end between two frames.
    const auto isDown = [&input](Key key) { return input.IsHeld(key) || input.WasPressed(key); };
    // With the threshold at 0.5, a steer of -0.5 or 0.5 is enough. Braking is negative throttle
    // and must go beyond it: -0.6 answers, -0.5 does not.
    switch (inputCheckType) {
        case InputCheckType::Steering:
            return std::abs(touch.InputSteer.ToFloat()) >= m_minInputValue || isDown(Key::Left) || isDown(Key::Right);
        case InputCheckType::Brake: return touch.InputThrottle.ToFloat() < -m_minInputValue || isDown(Key::Down);
        case InputCheckType::Any: break;
    }
    // The last lesson asks for a tuck, which the player may begin while time stops and hold on. A key or a thumb that
    // is down from before answers nothing.
    return input.WasAnythingPressed() || (tuckBegunInStop && isDown(Key::Up));
}

} // namespace vellora
