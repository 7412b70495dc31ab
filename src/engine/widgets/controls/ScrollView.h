#pragma once

#include "engine/widgets/Pointer.h"
#include "engine/widgets/Widget.h"

namespace vellora::engine {

enum class ScrollDirection { Horizontal, Vertical };

/// A window on one child that may be larger, moved by dragging, with inertia, and by the wheel.
class ScrollView : public Widget, public IDragHandler, public IWheelHandler {
public:
    explicit ScrollView(ScrollDirection direction);

    /// `child` must be a child of this widget that has no anchor. The view sets its position.
    ScrollView& SetContent(Widget& child);
    Widget& Content() const { return *content; }
    /// Without these, something else can steer the view between drags, as a carousel does.
    ScrollView& SetInertia(bool value);
    ScrollView& SetTakesWheel(bool value);

    bool IsHorizontal() const { return axis == 0; }
    bool IsDragging() const { return dragPointer.has_value(); }
    /// How far the view can move, by the last layout; 0 when everything fits.
    float Range() const { return range; }

    /// Canvas units from the left or the top. A new value is limited to the range by the next layout.
    float Offset() const { return offset; }
    void SetOffset(float units);
    /// 0 at the left or the top and 1 at the other end; beyond that while it is pulled past an end.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float share);
    /// Moves no further than it takes to show `descendant`, as the last layout placed it.
    void Reveal(const Widget& descendant);

    bool AcceptsDrag(Vector2 direction) const override;
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;
    bool OnWheel(Vector2 notches) override;

protected:
    void OnFrame() override;
    void OnDisable() override;
    void OnLaidOut() override;

private:
    float Overshoot() const { return offset - std::clamp(offset, 0.0f, range); }
    void Glide(float seconds);

    int axis;
    Ref<Widget> content;
    bool inertia = true;
    bool takesWheel = true;
    float range = 0.0f;
    float offset = 0.0f;
    /// A position that was asked for and waits for the range that the next layout finds.
    std::optional<float> pendingShare;
    /// Only a pull or a fling may leave the view past an end, to spring back from there.
    bool elastic = false;
    std::optional<int> dragPointer;
    float draggedThisFrame = 0.0f;
    /// Units per second.
    float velocity = 0.0f;
};

} // namespace vellora::engine
