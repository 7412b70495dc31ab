#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Geometry.h"

#include <limits>

namespace vellora::engine {

class Painter;

/// `Stack` lays the children over one another.
enum class Flow { Stack, Row, Column, Grid };

/// How a widget places those of its children that have no anchor.
struct Layout {
    Flow Direction = Flow::Stack;
    float Spacing = 0.0f;
    Edges Padding;
    /// Where spare room leaves the children along a row or column.
    Align Along = Align::Start;
    /// The same across it, and both ways in a stack or a grid's cell. `Stretch` centres a child whose size is fixed.
    Align Across = Align::Stretch;
    /// A grid has this many equal columns, or as many as fit when it has a `MinCellWidth`.
    int Columns = 1;
    float MinCellWidth = 0.0f;
    /// Whether a row that is too narrow takes the missing room from the children that have no fixed width.
    bool Squeezes = true;
};

/// A passing change to how a widget and everything in it is shown. It does not move the neighbours.
struct Motion {
    Vector2 Offset{0.0f};
    float Scale = 1.0f;
    float Opacity = 1.0f;
};

/// The rectangle of an object of the user interface, in the units of its `Canvas`. An object has at most one.
///
/// A widget is as large as its content unless it is given a size, and is placed by its parent's `Layout` unless it is
/// given an anchor. The layout is worked out afresh before each frame is drawn, so nothing needs to be invalidated.
/// Disabling the component hides what it draws itself, but not its children.
class Widget : public Component {
public:
    /// A width or height that follows the content.
    static constexpr float Auto = -1.0f;

    Widget& SetSize(float width, float height) { return SetWidth(width).SetHeight(height); }
    Widget& SetWidth(float width) { return Set(fixedSize.x, width); }
    Widget& SetHeight(float height) { return Set(fixedSize.y, height); }
    /// Limits for a size that follows the content.
    Widget& SetMinSize(float width, float height) { return Set(minSize, {width, height}); }
    Widget& SetMaxWidth(float width) { return Set(maxSize.x, width); }
    Widget& SetMaxHeight(float height) { return Set(maxSize.y, height); }
    /// Makes the height follow the width; 0 ends that.
    Widget& SetAspectRatio(float widthOverHeight) { return Set(aspectRatio, widthOverHeight); }
    /// Takes this share of the room that the other children of a row or column leave.
    Widget& SetGrow(float share = 1.0f) { return Set(grow, share); }
    /// Gives up room, down to none, when its row or column is too short for all its children. Across a row that
    /// squeezes, every child without a fixed width does so anyway.
    Widget& SetShrinks(bool value) { return Set(shrinks, value); }
    /// Overrides the parent's `Layout::Across` for this child.
    Widget& SetAlign(Align value) { return Set(align, {value}); }

    /// Pins the widget's own point of that name to the parent's, `offset` away.
    Widget& SetAnchor(Vector2 point, Vector2 offset = Vector2(0.0f));
    /// Spans from one point of the parent to another, less `insets`. On an axis where the two agree, the widget has
    /// its own size and its pivot lies there.
    Widget& SetAnchors(Vector2 min, Vector2 max, Edges insets = {});
    /// Covers the parent, whatever its layout and padding.
    Widget& Stretch(Edges insets = {}) { return SetAnchors(Anchor::BottomLeft, Anchor::TopRight, insets); }
    /// The point that is anchored, and about which the widget turns and scales.
    Widget& SetPivot(Vector2 point) { return Set(pivot, point); }
    /// An offset from where the anchor or the layout puts the widget.
    Widget& SetPosition(Vector2 offset) { return Set(position, offset); }
    /// Anchors the widget so that its pivot lies on that pixel.
    Widget& SetScreenPosition(Vector2 pixel);
    Widget& SetScale(Vector2 factors) { return Set(scale, factors); }
    /// Anticlockwise.
    Widget& SetRotation(float degrees) { return Set(rotation, degrees); }

    Widget& SetLayout(const Layout& value) { return Set(layout, value); }
    Widget& SetPadding(Edges padding) { return Set(layout.Padding, padding); }
    Widget& SetSpacing(float spacing) { return Set(layout.Spacing, spacing); }
    Widget& SetAlignment(Align along, Align across) { return Set(layout.Along, along).Set(layout.Across, across); }
    Widget& SetClipsChildren(bool clips) { return Set(clipsChildren, clips); }

    /// These three also hold for everything inside. A transparent widget still takes pointers.
    Widget& SetOpacity(float value) { return Set(opacity, value); }
    Widget& SetInteractable(bool value) { return Set(interactable, value); }
    Widget& SetIgnoresPointers(bool ignores) { return Set(ignoresPointers, ignores); }
    /// Keeps pointers from what lies behind. A widget whose object has a pointer or drag handler does so anyway.
    Widget& SetBlocksPointers(bool blocks) { return Set(blocksPointers, blocks); }
    Widget& SetMotion(const Motion& value) { return Set(motion, value); }
    /// Switches the widget's object on or off.
    Widget& SetShown(bool shown);

    Vector2 AnchorMin() const { return anchorMin; }
    Vector2 AnchorMax() const { return anchorMax; }
    Vector2 Position() const { return position; }
    Vector2 Scale() const { return scale; }
    float Rotation() const { return rotation; }
    float AspectRatio() const { return aspectRatio; }
    const Layout& GetLayout() const { return layout; }
    float Opacity() const { return opacity; }
    /// False too when a widget above it is not.
    bool IsInteractable() const;
    /// The nearest widget above; null when there is none.
    Widget* ParentWidget() const;

    /// This and the next five tell of the last layout. Before the first one, the size is the fixed size or zero.
    Vector2 Size() const { return laidOut ? size : glm::max(fixedSize, 0.0f); }
    Rect ScreenRect() const { return toScreen.Enclose(LocalRect()); }
    /// Pixels for each of the widget's own units.
    Vector2 ScreenScale() const { return toScreen.Scale(); }
    /// From screen pixels to the widget's own units, counted from its bottom left corner.
    Vector2 ToLocal(Vector2 pixel) const { return toScreen.Unapply(pixel); }
    Rect LocalRect() const { return {Vector2(0.0f), Size()}; }
    /// With the opacity and motion of everything above it.
    float ScreenOpacity() const { return screenOpacity; }

    /// Lays out the widget's canvas at once, for code that cannot wait for the next frame to read sizes.
    void LayOutNow();

    /// The topmost widget at or below this one that takes a pointer on that pixel; null when there is none.
    Widget* HitTest(Vector2 pixel);

protected:
    /// The size of what the widget draws itself, without its padding.
    virtual float ContentWidth() { return 0.0f; }
    virtual float ContentHeight(float /*width*/) { return 0.0f; }
    /// The widget and its children have their sizes; the children's positions may still be changed.
    virtual void OnLaidOut() {}
    virtual Motion CurrentMotion() const { return motion; }
    virtual void Paint(Painter&) {}

    /// `LocalRect` less the padding.
    Rect ContentRect() const;
    /// Draws the widget and its children as the last layout left them.
    void PaintTree(Painter& painter);

private:
    friend class LayoutPass;

    template <typename T>
    Widget& Set(T& member, const T& value) {
        member = value;
        return *this;
    }

    /// The active widgets directly below, looking through objects that have none and leaving out other canvases.
    static void CollectChildren(const SceneObject& object, std::vector<Widget*>& found);
    virtual bool IsCanvas() const { return false; }
    bool TakesPointers() const;

    Vector2 fixedSize{Auto};
    Vector2 minSize{0.0f};
    Vector2 maxSize{std::numeric_limits<float>::max()};
    float aspectRatio = 0.0f;
    float grow = 0.0f;
    bool shrinks = false;
    std::optional<Align> align;
    bool anchored = false;
    Vector2 anchorMin{0.5f};
    Vector2 anchorMax{0.5f};
    Edges margins;
    Vector2 pivot{0.5f};
    Vector2 position{0.0f};
    Vector2 scale{1.0f};
    float rotation = 0.0f;
    Layout layout;
    Motion motion;
    float opacity = 1.0f;
    bool clipsChildren = false;
    bool interactable = true;
    bool ignoresPointers = false;
    bool blocksPointers = false;

    // What the last layout found. `children` is only good until game code next runs.
    std::vector<Widget*> children;
    bool laidOut = false;
    Vector2 wanted{0.0f};
    /// The bottom left corner in the parent, before `position`.
    Vector2 corner{0.0f};
    Vector2 size{0.0f};
    Affine2 toScreen;
    float screenOpacity = 1.0f;
};

} // namespace vellora::engine
