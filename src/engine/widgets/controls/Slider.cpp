/*
 * Turns pointer positions into a value within a range and shows it on an optional bar and knob.
 * `SetValueWithoutNotify` steps, limits and stores the value, then moves the parts; `SetValue`
 * wraps it and raises the event if the stored result differs.
 */
#include "engine/widgets/controls/Slider.h"

namespace vellora::engine {

Slider& Slider::SetParts(Ref<Box> bar, Ref<Widget> knob) {
    fill = std::move(bar);
    handle = std::move(knob);
    return SetValueWithoutNotify(value);
}

Slider& Slider::SetRange(float low, float high, float stepSize) {
    min = low;
    max = std::max(low, high);
    step = stepSize;
    return SetValue(value);
}

Slider& Slider::SetValue(float wanted) {
    const float before = value;
    SetValueWithoutNotify(wanted);
    if (value != before) {
        ValueChanged.Raise(value);
    }
    return *this;
}

Slider& Slider::SetValueWithoutNotify(float wanted) {
    // With a range from 0 and a step of 0.25, 0.6 is 2.4 steps, which rounds to 2 and gives 0.5.
    const float stepped = step > 0.0f ? min + std::round((wanted - min) / step) * step : wanted;
    // `std::clamp` would let NaN through, so NaN becomes the lower limit.
    value = std::isnan(stepped) ? min : std::clamp(stepped, min, max);
    const float share = InverseLerp(min, max, value);
    if (fill) {
        fill->SetFillAmount(share);
    }
    if (handle) {
        handle->SetAnchors({share, 0.5f}, {share, 0.5f});
    }
    return *this;
}

Slider& Slider::OnChange(std::function<void(float)> action) {
    ValueChanged.Subscribe(std::move(action)).Detach();
    return *this;
}

void Slider::OnPointerDown(const Pointer& pointer) {
    Selectable::OnPointerDown(pointer);
    OnPointerMove(pointer);
}

void Slider::OnPointerMove(const Pointer& pointer) {
    if (IsInteractable()) {
        const Rect track = ContentRect();
        SetValue(Lerp(min, max, InverseLerp(track.Min.x, track.Max.x, ToLocal(pointer.Position).x)));
    }
}

} // namespace vellora::engine
