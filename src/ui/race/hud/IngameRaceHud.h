#pragma once

#include "framework/settings/ControlType.h"
#include "ui/race/hud/RaceReadouts.h"

namespace vellora {

class AudioEventEmitter;
struct CheckpointEvent;

struct ControlTypePanel {
    engine::Ref<engine::Widget> panel;
    ControlType controlType = ControlType::Buttons;
};

/// What the player sees while racing. It only reads the race, and skips any widget that it is not given.
class IngameRaceHud : public engine::Component {
public:
    /// Shows the difference to the ghost's time there. The race clock stands still for as long as that is shown.
    void OnCheckpointReached(const CheckpointEvent& checkpoint);
    void OnRaceFinished() { currentintermediateTimer = 0.0f; }

    void SetBrakeIndicatorVisible(bool isVisible);
    void SetTiltTransparency(float transparency);
    void SetProgressionIndicatorVisible(bool isVisible);
    /// The panel of the current control scheme, while the player skis by touch.
    void ShowControls();
    void HideControls();

    RaceReadouts readouts;
    engine::Ref<engine::Label> intermediateTimeText;
    engine::Ref<engine::Box> intermediateTimeRect;
    engine::Ref<AudioEventEmitter> intermediateTimeAudio;
    engine::Ref<engine::Widget> tiltVisualizerHolder;
    engine::Ref<engine::SceneObject> brakeIndicatorHolder;
    engine::Ref<engine::SceneObject> progressionIndicatorHolder;
    std::vector<ControlTypePanel> controlTypePanels;

    /// Seconds.
    float intermediateTimeDuration = 5.0f;
    engine::Color sameCheckpointTime{0.5f, 0.5f, 0.5f};
    engine::Color slowerCheckpointTime{1.0f, 0.0f, 0.0f};
    engine::Color fasterCheckpointTime{0.0f, 1.0f, 0.0f};

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override { HideControls(); }
    void ShowDifferenceWhileDue();
    /// Without a touch screen, the controls on the screen stand up from a touch (or a click) until the keys ski again.
    void FollowTheHands();

    float currentintermediateTimer = 0.0f;
    bool isControlledByTouch = false;
    Connection restarts;
};

} // namespace vellora
