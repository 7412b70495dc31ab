#pragma once

#include "engine/widgets/controls/Selectable.h"

namespace vellora::engine {

class ToggleGroup;

/// A control that is on or off.
class Toggle : public Selectable {
public:
    using Selectable::Selectable;

    bool IsOn() const { return on; }
    /// Raises `ValueChanged` when the value changes.
    Toggle& SetOn(bool value) { return Change(value, true); }
    Toggle& SetOnWithoutNotify(bool value) { return Change(value, false); }
    Toggle& SetGroup(ToggleGroup& value);

    /// Listens for as long as the toggle lives.
    Toggle& OnChange(std::function<void(bool)> action);
    /// `show` dresses the toggle for a value that glides from 0, off, to 1, on.
    Toggle& SetAppearance(std::function<void(float)> show);

    void OnPointerClick(const Pointer&) override;

    Event<bool> ValueChanged;

protected:
    void OnEnable() override { Show(on ? 1.0f : 0.0f); }
    void OnFrame() override;

private:
    Toggle& Change(bool value, bool notify);
    void Show(float amount);

    bool on = false;
    float shown = 0.0f;
    std::function<void(float)> appearance;
    Ref<ToggleGroup> group;
};

/// Lets at most one of its toggles be on. The player cannot switch that one off, only choose another.
class ToggleGroup : public Component {
private:
    friend class Toggle;

    Ref<Toggle> chosen;
};

} // namespace vellora::engine
