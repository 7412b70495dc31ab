#pragma once

#include "engine/widgets/controls/Scrollbar.h"

namespace vellora {

/// For controls that act while they are held.
class PressDetector : public engine::Component, public engine::IPointerHandler {
public:
    void OnPointerDown(const engine::Pointer& pointer) override { PointerDown.Raise(pointer); }
    void OnPointerUp(const engine::Pointer& pointer) override { PointerUp.Raise(pointer); }

    Event<const engine::Pointer&> PointerDown;
    Event<const engine::Pointer&> PointerUp;
};

/// Splits the changes of its object's toggle into two events.
class ToggleCallbackHelper : public engine::Component {
public:
    void OnToggleValueChanged(bool value) { (value ? onToggledOn : onToggledOff).Raise(); }

    Event<> onToggledOn;
    Event<> onToggledOff;

private:
    void OnCreate() override;
};

/// Shows at most one of several widgets.
class WidgetSwitcher : public engine::Component {
public:
    explicit WidgetSwitcher(std::vector<engine::Ref<engine::Widget>> choices) : widgets(std::move(choices)) {}

    engine::Widget* ActiveWidget() const { return activeWidget.Get(); }
    /// Null hides them all; a widget that is not one of them changes nothing.
    void SetActiveWidget(engine::Widget* widget);

private:
    std::vector<engine::Ref<engine::Widget>> widgets;
    engine::Ref<engine::Widget> activeWidget;
};

/// Turns its object's widget clockwise.
class ContinuousRotation : public engine::Component {
public:
    explicit ContinuousRotation(float degreesPerSecond = 75.0f) : speed(degreesPerSecond) {}

private:
    void OnFixedStep() override;

    float speed;
};

/// Sets the aspect ratio of its object's widget to the screen's height over its width, whenever it is enabled.
class AspectRatioToScreen : public engine::Component {
    void OnEnable() override;
};

/// Puts its object's scroll bar back whenever the bar is shown again.
class ScrollbarController : public engine::Component {
public:
    explicit ScrollbarController(float defaultValue = 1.0f) : m_ScrollbarDefaultValue(defaultValue) {}

private:
    void OnStart() override;
    void OnEnable() override;

    float m_ScrollbarDefaultValue;
    engine::Ref<engine::Scrollbar> m_Scrollbar;
};

/// Marks an object that only stands in while a scene is being built.
class Placeholder : public engine::Component {
    void OnStart() override { Object().Destroy(); }
};

namespace UiUtils {

/// A new entry of a list, built and wired before it gets any callback. Null for an empty template.
engine::SceneObject* InstantiateDynamicUi(const engine::Template& build, engine::SceneObject& parent,
                                          std::string name = "Entry");

} // namespace UiUtils
} // namespace vellora
