/*
 * Keeps an on/off value, lets a group switch off its previous choice, and glides the look after
 * the value. `Change` settles value and group at once, while `OnFrame` moves `shown` towards the
 * result over the following frames.
 */
#include "engine/widgets/controls/Toggle.h"

namespace vellora::engine {

Toggle& Toggle::SetGroup(ToggleGroup& value) {
    group = value;
    // `on` is cleared first, as `Change` would otherwise return early and not register this toggle
    // with the group.
    return std::exchange(on, false) ? SetOnWithoutNotify(true) : *this;
}

Toggle& Toggle::OnChange(std::function<void(bool)> action) {
    ValueChanged.Subscribe(std::move(action)).Detach();
    return *this;
}

Toggle& Toggle::SetAppearance(std::function<void(float)> show) {
    appearance = std::move(show);
    Show(on ? 1.0f : 0.0f);
    return *this;
}

void Toggle::OnPointerClick(const Pointer&) {
    if (IsInteractable() && !(on && group)) {
        AnnounceClick();
        SetOn(!on);
    }
}

void Toggle::OnFrame() {
    Selectable::OnFrame();
    if (const float goal = on ? 1.0f : 0.0f; shown != goal) {
        Show(MoveTowards(shown, goal, FeedbackStep()));
    }
}

Toggle& Toggle::Change(bool value, bool notify) {
    if (value == std::exchange(on, value)) {
        return *this;
    }
    if (on && group) {
        // A toggle switched off by code stays `chosen`. When it comes on again it finds itself
        // here, and must not switch itself off.
        if (const auto previous = std::exchange(group->chosen, this); previous && previous.Get() != this) {
            previous->Change(false, notify);
        }
    }
    if (notify) {
        ValueChanged.Raise(value);
    }
    return *this;
}

void Toggle::Show(float amount) {
    shown = amount;
    if (appearance) {
        appearance(amount);
    }
}

} // namespace vellora::engine
