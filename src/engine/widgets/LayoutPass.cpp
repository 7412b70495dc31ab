/*
 * Lays out a widget tree in one call to `Run`. `Gather` first refreshes each widget's list of
 * children, then each axis is measured from the leaves up into `wanted` and arranged from the root
 * down into `size` and `corner`. `Place` finally turns these into screen transforms and opacities.
 * The results live in the widgets themselves; a pass object holds nothing but its axis. Anchored
 * children take no part in the flow and are placed against their parent's full size.
 */
#include "engine/widgets/LayoutPass.h"

namespace vellora::engine {
namespace {

float Gaps(std::size_t count, float spacing) {
    return count > 1 ? static_cast<float>(count - 1) * spacing : 0.0f;
}

std::span<Widget* const> GridRow(std::span<Widget* const> cells, std::size_t first, std::size_t columns) {
    // The last row may be shorter than the others.
    return cells.subspan(first, std::min(columns, cells.size() - first));
}

} // namespace

void LayoutPass::Run(Widget& root, Vector2 size, float pixelsPerUnit) {
    Gather(root);
    root.size = size;
    // The order matters: measuring heights reads `size.x`, which the first pass has settled for
    // text wrapping, aspect ratios and grid columns.
    for (const int axis : {0, 1}) {
        const LayoutPass pass(axis);
        pass.Measure(root);
        pass.Arrange(root);
    }
    // Comes last because `OnLaidOut` and the transforms need the final size on both axes.
    Place(root, {{pixelsPerUnit, 0.0f}, {0.0f, pixelsPerUnit}}, 1.0f);
}

void LayoutPass::Gather(Widget& widget) {
    widget.laidOut = true;
    widget.children.clear();
    Widget::CollectChildren(widget.Object(), widget.children);
    for (Widget* child : widget.children) {
        Gather(*child);
    }
}

void LayoutPass::Place(Widget& widget, const Affine2& parentToScreen, float parentOpacity) {
    const Motion motion = widget.CurrentMotion();
    const Vector2 scale = widget.scale * motion.Scale;
    const Vector2 turn(std::cos(Radians(widget.rotation)), std::sin(Radians(widget.rotation)));
    const Vector2 pivot = widget.pivot * widget.size;
    Affine2 toParent{turn * scale.x, Vector2(-turn.y, turn.x) * scale.y};
    // Keeps the pivot still under scale and rotation. With a pivot at (50, 20) and a scale of 2,
    // the linear part moves it to (100, 40), so the origin is shifted by (-50, -20) to bring it
    // back.
    toParent.Origin = widget.corner + widget.position + motion.Offset + pivot - toParent.Apply(pivot);

    widget.toScreen = parentToScreen * toParent;
    widget.screenOpacity = parentOpacity * widget.opacity * motion.Opacity;
    // Called before the children are placed, but with this widget's own transform and opacity
    // already set.
    widget.OnLaidOut();
    for (Widget* child : widget.children) {
        Place(*child, widget.toScreen, widget.screenOpacity);
    }
}

std::vector<Widget*> LayoutPass::InFlow(const Widget& widget) {
    std::vector<Widget*> children = widget.children;
    std::erase_if(children, [](const Widget* child) { return child->anchored; });
    return children;
}

std::size_t LayoutPass::ColumnCount(const Widget& grid) {
    const Layout& layout = grid.layout;
    // Cells have one gap fewer than their number, so one spacing is added to the room. With 290
    // inside the padding, a spacing of 10 and cells of at least 90, 300 / 100 gives three columns.
    const float room = grid.size.x - layout.Padding.Total().x + layout.Spacing;
    const int count =
        layout.MinCellWidth > 0.0f ? static_cast<int>(room / (layout.MinCellWidth + layout.Spacing)) : layout.Columns;
    // At least one column, since callers divide by the count and step through the children by it.
    return static_cast<std::size_t>(std::max(count, 1));
}

bool LayoutPass::IsFixed(const Widget& widget) const {
    // A negative fixed size means none is set. An aspect ratio fixes only the height, which
    // follows from the settled width.
    return widget.fixedSize[axis] >= 0.0f || (axis == 1 && widget.aspectRatio > 0.0f);
}

void LayoutPass::Measure(Widget& widget) const {
    // Children are measured even when this widget is fixed, because `Arrange` still reads what
    // they want.
    for (Widget* child : widget.children) {
        Measure(*child);
    }
    if (IsFixed(widget)) {
        const float fixed = widget.fixedSize[axis];
        widget.wanted[axis] = fixed >= 0.0f ? fixed : widget.size.x / widget.aspectRatio;
        return;
    }
    const Vector2 padding = widget.layout.Padding.Total();
    const float own = axis == 0 ? widget.ContentWidth() : widget.ContentHeight(widget.size.x - padding.x);
    // The widget's own content and its children share the same area, so the larger counts, not the
    // sum.
    const float content = std::max(own, MeasureFlow(widget, InFlow(widget))) + padding[axis];
    // The maximum is applied last and wins over a larger minimum.
    widget.wanted[axis] = std::min(std::max(content, widget.minSize[axis]), widget.maxSize[axis]);
}

float LayoutPass::MeasureFlow(const Widget& widget, Children children) const {
    if (widget.layout.Direction == Flow::Grid) {
        return MeasureGrid(widget, children);
    }
    // Along the flow the children add up; across it the largest decides.
    return RunsAlong(widget.layout) ? MeasureLine(children, widget.layout.Spacing) : Largest(children);
}

/// Children that grow divide their room by shares, so the one that needs the most for its share sets it for all.
float LayoutPass::MeasureLine(Children children, float spacing) const {
    // With a spacing of 10, a child of 50 and two growing ones that want 40 for one share and 60
    // for two, the fixed part is 70. The larger need per share is 40, so the line wants 70 + 3 *
    // 40 = 190.
    float length = Gaps(children.size(), spacing);
    float shares = 0.0f;
    float perShare = 0.0f;
    for (const Widget* child : children) {
        if (child->grow > 0.0f) {
            shares += child->grow;
            perShare = std::max(perShare, child->wanted[axis] / child->grow);
        } else {
            length += child->wanted[axis];
        }
    }
    return length + shares * perShare;
}

float LayoutPass::MeasureGrid(const Widget& grid, Children children) const {
    const Layout& layout = grid.layout;
    // The width is not settled yet on this axis, so the wish is based on `Columns` and not on
    // `ColumnCount`.
    if (axis == 0) {
        const float cell = std::max(Largest(children), layout.MinCellWidth);
        return static_cast<float>(layout.Columns) * (cell + layout.Spacing) - layout.Spacing;
    }
    const std::size_t columns = ColumnCount(grid);
    float height = 0.0f;
    for (std::size_t first = 0; first < children.size(); first += columns) {
        height += Largest(GridRow(children, first, columns)) + (first > 0 ? layout.Spacing : 0.0f);
    }
    return height;
}

float LayoutPass::Largest(Children children) const {
    float largest = 0.0f;
    for (const Widget* child : children) {
        largest = std::max(largest, child->wanted[axis]);
    }
    return largest;
}

void LayoutPass::Arrange(Widget& widget) const {
    const Edges& padding = widget.layout.Padding;
    // Padding larger than the widget leaves a room of zero, never a negative one.
    const Span room{axis == 0 ? padding.Left : padding.Top, std::max(widget.size[axis] - padding.Total()[axis], 0.0f)};
    const std::vector<Widget*> inFlow = InFlow(widget);
    if (widget.layout.Direction == Flow::Grid) {
        ArrangeGrid(widget, inFlow, room);
    } else if (RunsAlong(widget.layout)) {
        ArrangeLine(widget, inFlow, room);
    } else {
        for (Widget* child : inFlow) {
            ArrangeWithin(widget, *child, room);
        }
    }
    for (Widget* child : widget.children) {
        if (child->anchored) {
            ArrangeAnchored(*child, widget.size[axis]);
        }
        // Follows the child's own sizing, since its size is the room for its children.
        Arrange(*child);
    }
}

void LayoutPass::ArrangeAnchored(Widget& child, float parentLength) const {
    const float low = child.anchorMin[axis] * parentLength;
    const float high = child.anchorMax[axis] * parentLength;
    // Equal anchors mark a point: the child keeps its wanted size and its pivot lies there. At 0.5
    // in a parent of 200, a child of 40 with a pivot of 0.5 gets its corner at 80. Otherwise it
    // spans the anchors, less its margins. Both count from the left or bottom, so `Assign` is not
    // used.
    if (child.anchorMin[axis] == child.anchorMax[axis]) {
        child.size[axis] = child.wanted[axis];
        child.corner[axis] = low - child.pivot[axis] * child.size[axis];
    } else {
        child.size[axis] = std::max(high - low - child.margins.Total()[axis], 0.0f);
        child.corner[axis] = low + child.margins.Low()[axis];
    }
}

void LayoutPass::ArrangeLine(const Widget& parent, Children children, Span room) const {
    const Layout& layout = parent.layout;
    const auto yields = [&](const Widget& child) {
        return !IsFixed(child) && (child.shrinks || (axis == 0 && layout.Squeezes));
    };
    float spare = room.Length - Gaps(children.size(), layout.Spacing);
    float shares = 0.0f;
    float yielding = 0.0f;
    for (const Widget* child : children) {
        shares += child->grow;
        if (child->grow <= 0.0f) {
            spare -= child->wanted[axis];
            yielding += yields(*child) ? child->wanted[axis] : 0.0f;
        }
    }
    // Only yielding children give way, each by the same factor. If 80 yielding and 40 fixed must
    // fit in 100, spare is -20 and the factor 0.75, giving 60 + 40. It stops at zero, after which
    // the line overflows.
    const float squeeze = spare < 0.0f && yielding > 0.0f ? std::max(1.0f + spare / yielding, 0.0f) : 1.0f;
    spare = std::max(spare, 0.0f);

    // Growing children use up all the spare room, so alignment matters only without them.
    float cursor = room.Start + (shares > 0.0f ? 0.0f : spare * ShareBefore(layout.Along));
    for (Widget* child : children) {
        // Growing children share the spare room by `grow` alone, whatever they want: 90 split
        // between shares of 1 and 2 gives 30 and 60. In an overfull line they get nothing.
        const float length =
            child->grow > 0.0f ? spare * child->grow / shares : child->wanted[axis] * (yields(*child) ? squeeze : 1.0f);
        Assign(parent, *child, {cursor, length});
        cursor += length + layout.Spacing;
    }
}

void LayoutPass::ArrangeGrid(const Widget& grid, Children children, Span room) const {
    const std::size_t columns = ColumnCount(grid);
    const float spacing = grid.layout.Spacing;
    const float cellWidth = (room.Length - Gaps(columns, spacing)) / static_cast<float>(columns);
    float rowStart = room.Start;
    for (std::size_t first = 0; first < children.size(); first += columns) {
        const Children row = GridRow(children, first, columns);
        // Widths step from cell to cell within a row, while heights give the whole row one span as
        // tall as its largest child.
        Span cell = axis == 0 ? Span{room.Start, cellWidth} : Span{rowStart, Largest(row)};
        for (Widget* child : row) {
            ArrangeWithin(grid, *child, cell);
            cell.Start += axis == 0 ? cellWidth + spacing : 0.0f;
        }
        rowStart += cell.Length + spacing;
    }
}

void LayoutPass::ArrangeWithin(const Widget& parent, Widget& child, Span room) const {
    const Align align = child.align.value_or(parent.layout.Across);
    float length = child.wanted[axis];
    if (!IsFixed(child)) {
        // A stretched child fills the room up to its maximum, and others are cut to the room. A
        // fixed child skips this and may stick out.
        length = std::min(room.Length, align == Align::Stretch ? child.maxSize[axis] : length);
    }
    Assign(parent, child, {room.Start + (room.Length - length) * ShareBefore(align), length});
}

void LayoutPass::Assign(const Widget& parent, Widget& child, Span span) const {
    child.size[axis] = span.Length;
    // Spans count from the top but corners from the bottom. In a parent of height 100, a span
    // starting at 10 with length 30 has its corner at 60.
    child.corner[axis] = axis == 0 ? span.Start : parent.size.y - span.Start - span.Length;
}

} // namespace vellora::engine
