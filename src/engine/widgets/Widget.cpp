/*
 * Holds the parts of a widget that rely on the scene tree: anchoring, finding parents and
 * children, hit testing and painting. Painting uses the children and transforms stored by the last
 * layout, whereas hit testing collects the children anew. Both follow the same order, in which
 * later children lie on top.
 */
#include "engine/widgets/Widget.h"

#include "engine/widgets/Canvas.h"
#include "engine/widgets/Pointer.h"
#include "engine/widgets/draw/Painter.h"

namespace vellora::engine {
namespace {

/// How far a halo or a slant may reach beyond its widget, in canvas units.
constexpr float PaintOverhang = 64.0f;

} // namespace

Widget& Widget::SetAnchor(Vector2 point, Vector2 offset) {
    return SetAnchors(point, point).SetPivot(point).SetPosition(offset);
}

Widget& Widget::SetAnchors(Vector2 min, Vector2 max, Edges insets) {
    anchored = true;
    anchorMin = min;
    anchorMax = max;
    margins = insets;
    return *this;
}

Widget& Widget::SetScreenPosition(Vector2 pixel) {
    Widget* parent = ParentWidget();
    if (!parent) {
        return *this;
    }
    // The conversion needs the parent's transform, which exists only after a layout.
    if (!parent->laidOut) {
        LayOutNow();
    }
    return SetAnchors(Anchor::BottomLeft, Anchor::BottomLeft).SetPosition(parent->ToLocal(pixel));
}

Widget& Widget::SetShown(bool shown) {
    Object().SetActive(shown);
    return *this;
}

bool Widget::IsInteractable() const {
    const Widget* parent = ParentWidget();
    return interactable && (!parent || parent->IsInteractable());
}

Widget* Widget::ParentWidget() const {
    // The search starts at the parent object so that the widget does not find itself.
    const SceneObject* parent = Object().Parent();
    return parent ? parent->GetInParents<Widget>() : nullptr;
}

void Widget::LayOutNow() {
    if (auto* canvas = Object().GetInParents<Canvas>()) {
        canvas->LayOut();
    }
}

Widget* Widget::HitTest(Vector2 pixel) {
    const bool inside = laidOut && LocalRect().Contains(ToLocal(pixel));
    // Ignoring pointers shuts out the whole subtree. Without clipping, children that reach outside
    // this widget can still be hit.
    if (ignoresPointers || (clipsChildren && !inside)) {
        return nullptr;
    }
    std::vector<Widget*> current;
    CollectChildren(Object(), current);
    // Backwards, because the child painted last is on top.
    for (auto child = current.rbegin(); child != current.rend(); ++child) {
        if (Widget* hit = (*child)->HitTest(pixel)) {
            return hit;
        }
    }
    return inside && TakesPointers() ? this : nullptr;
}

bool Widget::TakesPointers() const {
    // A widget with neither a handler nor `blocksPointers` lets the pointer through to whatever
    // lies behind it.
    return IsEnabled() && (blocksPointers || Object().Get<IPointerHandler>() || Object().Get<IDragHandler>());
}

Rect Widget::ContentRect() const {
    const Edges& padding = layout.Padding;
    return {padding.Low(), Size() - Vector2(padding.Right, padding.Top)};
}

void Widget::PaintTree(Painter& painter) {
    // Opacity is multiplied down the tree, so nothing below can be visible either.
    if (screenOpacity <= 0.0f) {
        return;
    }
    const Rect clip = painter.Current.Clip;
    // Being disabled or out of sight skips only this widget's own painting, as its children may
    // lie elsewhere.
    if (IsEnabled() && !toScreen.Enclose(LocalRect().Inset(-PaintOverhang)).Intersection(clip).IsEmpty()) {
        painter.Current.ToScreen = toScreen;
        painter.Current.Opacity = screenOpacity;
        Paint(painter);
    }
    // The widget itself is painted under its parent's clip; its own clip holds for the children
    // and is undone for the siblings that follow.
    painter.Current.Clip = clipsChildren ? clip.Intersection(ScreenRect()) : clip;
    for (Widget* child : children) {
        child->PaintTree(painter);
    }
    painter.Current.Clip = clip;
}

void Widget::CollectChildren(const SceneObject& object, std::vector<Widget*>& found) {
    for (const auto& child : object.Children()) {
        if (!child->IsActive()) {
            continue;
        }
        auto* widget = child->Get<Widget>();
        if (!widget) {
            // An object without a widget is passed through, so widgets below it count as direct
            // children.
            CollectChildren(*child, found);
        } else if (!widget->IsCanvas()) {
            found.push_back(widget);
        }
    }
}

} // namespace vellora::engine
