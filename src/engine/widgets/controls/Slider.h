#pragma once

#include "engine/widgets/controls/Selectable.h"

namespace vellora::engine {

/// A value between two limits, which the player drags from left to right across the slider less its padding.
class Slider : public Selectable, public IDragHandler {
public:
    using Selectable::Selectable;

    /// `bar` is filled to the value and `knob` is anchored at it. Either may be null.
    Slider& SetParts(Ref<Box> bar, Ref<Widget> knob);

    float Min() const { return min; }
    float Max() const { return max; }
    /// A value that the new range moves is announced. With a `stepSize`, values are `low` plus its multiples.
    Slider& SetRange(float low, float high, float stepSize = 0.0f);

    float Value() const { return value; }
    /// Limited to the range. Raises `ValueChanged` when the value changes.
    Slider& SetValue(float wanted);
    Slider& SetValueWithoutNotify(float wanted);

    /// Listens for as long as the slider lives.
    Slider& OnChange(std::function<void(float)> action);

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerMove(const Pointer& pointer) override;

    Event<float> ValueChanged;

private:
    Ref<Box> fill;
    Ref<Widget> handle;
    float min = 0.0f;
    float max = 1.0f;
    float step = 0.0f;
    float value = 0.0f;
};

} // namespace vellora::engine
