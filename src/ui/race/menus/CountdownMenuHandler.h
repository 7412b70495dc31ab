#pragma once

#include "engine/animation/Curve.h"
#include "engine/widgets/Label.h"

namespace vellora {

class AudioEventEmitter;

/// Counts down whenever its screen is shown: before a start, and before a paused race goes on, which it then resumes.
class CountdownMenuHandler : public engine::Component {
public:
    void UpdateCountdown();

    /// At least one; the first is shown first.
    std::vector<engine::LocalizedString> CountdownStrings;
    engine::LocalizedString GoString;
    /// Seconds before the first step, and for all steps together.
    float delayAtRaceStart = 1.0f;
    float countdownDurationAtRaceStart = 3.0f;
    float delayAfterPause = 0.0f;
    float countdownDurationAfterPause = 1.5f;
    /// The scale and the opacity of `Step` over one step.
    engine::Curve ScaleCurve = engine::Curve::Linear({{0.0f, 0.9f}, {1.0f, 1.1f}});
    engine::Curve ColorOverTime = engine::Curve::Linear({{0.0f, 0.0f}, {0.1f, 1.0f}, {0.9f, 1.0f}, {1.0f, 0.0f}});

    /// The two labels themselves, or widgets around them.
    engine::Ref<engine::Widget> Step;
    engine::Ref<engine::Widget> Go;
    engine::Ref<engine::Label> CountdownText;
    engine::Ref<engine::Label> GoText;
    /// Played as each step appears, and at the end. The audio parameter "Countdown" holds the steps that are left.
    engine::Ref<AudioEventEmitter> countdown;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    void Begin();
    void ShowStep(int step);
    void Animate(float share);
    void End();
    void Sound(int step);

    /// Negative during the delay.
    float mElapsedTime = 0.0f;
    float mDuration = 0.0f;
    int mStringIndex = -1;
    int soundedStep = -1;
    bool unpauseAfterwards = false;
    bool hasBegun = false;
};

} // namespace vellora
