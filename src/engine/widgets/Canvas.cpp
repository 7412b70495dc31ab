/*
 * Fits a tree of widgets to the screen and paints it, and keeps the canvas in the widget system's
 * list while it is enabled. `LayOut` stores the screen size and scale that `PaintAll` reads.
 */
#include "engine/widgets/Canvas.h"

#include "engine/widgets/LayoutPass.h"
#include "engine/widgets/WidgetSystem.h"
#include "engine/widgets/draw/Painter.h"

namespace vellora::engine {

bool Canvas::IsVisible() const {
    const SceneObject* parent = Object().Parent();
    const Canvas* outer = parent ? parent->GetInParents<Canvas>() : nullptr;
    return IsActiveAndEnabled() && (!outer || outer->IsVisible());
}

void Canvas::LayOut() {
    if (const auto* system = TryUse<WidgetSystem>()) {
        // At least 1 on each axis, so the scale that is divided by below is never 0. Without a
        // widget system the last size stays.
        screenSize = glm::max(system->ScreenSize(), 1.0f);
    }
    const Vector2 ratios = screenSize / ReferenceSize;
    // A 1280 by 1024 screen has ratios of about 0.667 and 0.948; the smaller one gives a layout of
    // 1920 by 1536 units.
    pixelsPerUnit = std::min(ratios.x, ratios.y);
    LayoutPass::Run(*this, screenSize / pixelsPerUnit, pixelsPerUnit);
}

void Canvas::PaintAll(Painter& painter) {
    painter.Current = {.CanvasScale = pixelsPerUnit, .Clip = {Vector2(0.0f), screenSize}};
    PaintTree(painter);
}

void Canvas::OnEnable() {
    if (auto* system = TryUse<WidgetSystem>()) {
        system->canvases.push_back(this);
    }
}

void Canvas::OnDisable() {
    if (auto* system = TryUse<WidgetSystem>()) {
        std::erase(system->canvases, this);
    }
}

} // namespace vellora::engine
