#pragma once

#include "engine/widgets/Box.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Slider.h"

// Small displays that read the race once a frame. Each skips what it is not given.
namespace vellora {

/// Fills a dial by the player's speed.
class SpeedScript : public engine::Component {
public:
    explicit SpeedScript(engine::Ref<engine::Box> dial) : speedDisplay(std::move(dial)) {}

    float topSpeedInKph = 160.0f;
    float minFill = 0.075f;
    float maxFill = 0.906f;

private:
    void OnFrame() override;

    engine::Ref<engine::Box> speedDisplay;
};

/// Keeps another object active for as long as a condition holds.
class ShowWhile : public engine::Component {
public:
    explicit ShowWhile(engine::Ref<engine::SceneObject> objectToShow) : shown(std::move(objectToShow)) {}

private:
    virtual bool Holds() const = 0;
    void OnEnable() override { OnFrame(); }
    void OnFrame() override;

    engine::Ref<engine::SceneObject> shown;
};

class SpeedlinesScript final : public ShowWhile {
public:
    using ShowWhile::ShowWhile;

    float minSpeedInKph = 120.0f;

private:
    bool Holds() const override;
};

class OutsideTrackWarningScript final : public ShowWhile {
public:
    using ShowWhile::ShowWhile;

private:
    bool Holds() const override;
};

/// Shows another object for a moment after each gate that the player misses, so that a miss is seen at once and not
/// only in the count.
class MissedGateNotice final : public engine::Component {
public:
    explicit MissedGateNotice(engine::Ref<engine::SceneObject> notice) : shown(std::move(notice)) {}

    /// Seconds.
    float duration = 1.8f;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    engine::Ref<engine::SceneObject> shown;
    float secondsLeft = 0.0f;
};

/// By touch or by key.
class BrakeIndicatorScript final : public ShowWhile {
public:
    using ShowWhile::ShowWhile;

private:
    bool Holds() const override;
};

/// Moves each skier's slider along the course. The opponent's is hidden in a race without one.
class RaceProgressionScript : public engine::Component {
public:
    engine::Ref<engine::Slider> playerProgressionSlider;
    engine::Ref<engine::Slider> opponentProgressionSlider;

private:
    void OnFrame() override;
};

/// Shows the chosen opponent, and hides `infoUi` when there is none.
class GhostInfoSetter : public engine::Component {
public:
    engine::Ref<engine::SceneObject> infoUi;
    engine::Ref<engine::Label> timeText;
    engine::Ref<engine::Label> nameText;
    engine::Ref<engine::Label> missedFlagText;

private:
    void OnEnable() override { OnFrame(); }
    void OnFrame() override;
};

/// Writes the loaded track's full name on its object's label.
class TrackNameSetter : public engine::Component {
    void OnCreate() override { trackNameText = Object().Get<engine::Label>(); }
    void OnEnable() override { OnFrame(); }
    void OnFrame() override;

    engine::Ref<engine::Label> trackNameText;
};

} // namespace vellora
