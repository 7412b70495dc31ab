#pragma once

#include "engine/widgets/controls/Button.h"
#include "framework/util/TimeSince.h"

namespace vellora {

/// A hidden gesture that opens a gate without its conditions: many taps in a short time.
class TapPattern {
public:
    static constexpr int TapsToUnlock = 8;
    static constexpr float WindowSeconds = 3;

    /// A tap that comes too late ends the pattern, and does not begin the next.
    void Tap(const engine::Time& time);
    void Reset();

    bool UseTapPatternToUnlock = false;
    bool OnlyAllowUnlockViaTapPattern = false;
    bool IsUnlocked = false;

private:
    bool isTapPatternActive = false;
    int numTapsInPattern = 0;
    TimeSince mostRecentTapPatternStart = TimeSince::Never();
};

/// Keeps a button locked until some challenges have been completed. Its object is the lock that lies over the button,
/// and is switched off when the gate opens.
class FeatureGate final : public engine::Component {
public:
    explicit FeatureGate(engine::Button& feature) : FeatureToLock(feature) {}

    /// An id that no challenge has is never met.
    static bool CanPassGate(const std::vector<std::string>& conditions, const engine::Template& conditionsTemplate,
                            const vellora::TapPattern& tapPattern);

    /// Shows what is still to be done.
    void OnTap();
    void InstantiateConditionsIfNecessary();
    /// Seconds; infinite without a limit.
    float ConditionsMaxVisibilityDuration() const;

    engine::Ref<engine::Button> FeatureToLock;
    bool AutoUnlock = false;
    /// The ids of the challenges.
    std::vector<std::string> Conditions;
    /// Shown in place of the challenges' entries. With one, the conditions never count as met.
    engine::Template ConditionsTemplate;
    /// The parent of what is shown, and the look around it.
    engine::Ref<engine::SceneObject> ConditionsHolder, ConditionsVisualization;
    /// After a tap; negative for no limit.
    float ConditionsHolderMaxVisibilityDurationSeconds = -1;
    vellora::TapPattern TapPattern;
    Event<> OnUnlock;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    bool IsOpen() const { return AutoUnlock || CanPassGate(Conditions, ConditionsTemplate, TapPattern); }

    TimeSince mostRecentConditionsShowTime = TimeSince::Never();
};

} // namespace vellora
