#pragma once

#include "engine/widgets/Widget.h"

namespace vellora::engine {

/// The root of a tree of widgets. It covers the screen, wherever its object lies; one inside another canvas is drawn
/// apart from it, by its own order, and hidden with it. Disabling a canvas hides all of it and stops its pointers.
class Canvas : public Widget {
public:
    /// The canvas is scaled so that it is at least this large, and exactly so on one axis.
    static inline const Vector2 ReferenceSize{1920.0f, 1080.0f};

    /// A higher order is drawn later; among equals, the one that was enabled last.
    explicit Canvas(int order = 0) : sortOrder(order) {}

    int SortOrder() const { return sortOrder; }
    void SetSortOrder(int order) { sortOrder = order; }
    bool IsVisible() const;
    /// Of the screen for each unit of the layout, as of the last `LayOut`: 1 at the reference size.
    float PixelsPerUnit() const { return pixelsPerUnit; }

    void LayOut();
    /// Only directly after `LayOut`.
    void PaintAll(Painter& painter);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsCanvas() const override { return true; }

    int sortOrder;
    Vector2 screenSize = ReferenceSize;
    float pixelsPerUnit = 1.0f;
};

} // namespace vellora::engine
