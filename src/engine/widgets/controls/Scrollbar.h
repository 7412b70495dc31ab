#pragma once

#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/controls/Selectable.h"

namespace vellora::engine {

/// Shows where a scroll view is, and moves it when dragged. It paints nothing while everything fits.
class Scrollbar : public Selectable, public IDragHandler {
public:
    /// `look` is that of the thumb, which keeps clear of the bar's padding.
    Scrollbar(ScrollView& scrolled, const BoxStyle& look, const Feedback& states)
        : Selectable(look, states), view(scrolled) {}

    /// Rises along the screen's axes: 1 is the right end or the top.
    float Value() const;
    void SetValue(float value);

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerMove(const Pointer& pointer) override;

protected:
    void Paint(Painter& painter) override;

private:
    int Axis() const { return view->IsHorizontal() ? 0 : 1; }
    Rect Thumb() const;

    Ref<ScrollView> view;
    /// From the thumb's low end to where it is held.
    float grip = 0.0f;
};

} // namespace vellora::engine
