#pragma once

#include "engine/widgets/Widget.h"

#include <span>

namespace vellora::engine {

/// Sizes and places a tree of widgets. All widths are settled before any height, since text wraps; on each axis the
/// widgets first say from the leaves up what they want, and are then given room from the root down.
class LayoutPass {
public:
    static void Run(Widget& root, Vector2 size, float pixelsPerUnit);

private:
    /// A stretch of one axis, counted in reading order: from the left or from the top.
    struct Span {
        float Start;
        float Length;
    };

    using Children = std::span<Widget* const>;

    explicit LayoutPass(int index) : axis(index) {}

    static void Gather(Widget& widget);
    static void Place(Widget& widget, const Affine2& parentToScreen, float parentOpacity);
    /// The children that the layout places, which `Gather` leaves in their order.
    static std::vector<Widget*> InFlow(const Widget& widget);
    static std::size_t ColumnCount(const Widget& grid);

    void Measure(Widget& widget) const;
    float MeasureFlow(const Widget& widget, Children children) const;
    float MeasureLine(Children children, float spacing) const;
    float MeasureGrid(const Widget& grid, Children children) const;
    float Largest(Children children) const;

    void Arrange(Widget& widget) const;
    void ArrangeAnchored(Widget& child, float parentLength) const;
    void ArrangeLine(const Widget& parent, Children children, Span room) const;
    void ArrangeGrid(const Widget& grid, Children children, Span room) const;
    void ArrangeWithin(const Widget& parent, Widget& child, Span room) const;
    void Assign(const Widget& parent, Widget& child, Span span) const;

    bool RunsAlong(const Layout& layout) const { return layout.Direction == (axis == 0 ? Flow::Row : Flow::Column); }
    bool IsFixed(const Widget& widget) const;

    int axis;
};

} // namespace vellora::engine
