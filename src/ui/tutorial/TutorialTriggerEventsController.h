#pragma once

#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "presentation/SceneLayers.h"

namespace vellora {

class TutorialTimeController;

enum class InputCheckType { Any, Steering, Brake };

/// One stop of the tutorial race: started, frozen and waiting, answered, back at speed. It needs a trigger volume on
/// its object and a time controller on or above it. Disabling it abandons the stop.
class TutorialTriggerEventsController final : public engine::Component {
public:
    explicit TutorialTriggerEventsController(InputCheckType awaited) : inputCheckType(awaited) {}

    /// Asks for one `m_onTimeUnfrozen`.
    void SubscribeToTimeUnfrozenEvent();
    void ShowDimmer();
    void HideDimmer();

    /// Whether the right input would end the wait now.
    bool IsListening() const;

    engine::LayerMask m_triggerLayerMask = engine::MaskOf(SceneLayer::Player);
    float m_minInputValue = 0.5f;

    Event<> m_onStarted;
    Event<> m_onTimeFrozen;
    Event<> m_onInputReceived;
    Event<> m_onTimeUnfrozen;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

    void OnTriggerEnter(engine::SceneObject& visitor);
    void OnTimeFrozen();
    void OnTimeUnfrozen();
    bool IsInputGiven() const;

    InputCheckType inputCheckType;
    engine::Ref<TutorialTimeController> tutorialTimeController;
    bool m_checkForInput = false;
    /// The tuck key went down after the stop had begun: one held from before, as a player tucks on the way to the
    /// stop, would answer the last lesson before it could be read.
    bool tuckBegunInStop = false;
    Connection freezing;
    Connection unfreezing;
};

} // namespace vellora
