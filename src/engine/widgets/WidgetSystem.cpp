/*
 * Hands a frame's input events to the widgets as the last layout left them, then lays out and
 * paints the canvases. Keys go to the focused text field or, without one, to button hotkeys;
 * pointer events go to `PointerRouter` with the object that a hit test finds. Hit tests and
 * hotkeys walk `VisibleCanvases`, sorted from the bottom up, in reverse. Handlers may move the
 * focus or destroy objects, so the focused field and a pointer event's target are held as `Ref`.
 */
#include "engine/widgets/WidgetSystem.h"

#include "base/Console.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/TextField.h"

namespace vellora::engine {
namespace {

/// How far a finger may stray and still be tapping, as a share of the screen's height.
constexpr float DragThreshold = 0.014f;

/// Those in canvases of their own come with those canvases.
template <typename Control>
std::vector<Control*> UsableControls(const Canvas& canvas) {
    auto controls = canvas.Object().GetAllInChildren<Control>();
    // Without the canvas test, a control in a nested canvas would turn up again for each canvas
    // above it.
    std::erase_if(controls, [&](const Widget* control) {
        return !control->IsInteractable() || control->Object().GetInParents<Canvas>() != &canvas;
    });
    return controls;
}

} // namespace

void WidgetSystem::DispatchInput() {
    // Comes before the events, so that no key reaches a field that has since been covered or made
    // non-interactable.
    if (focused && !(focused->IsInteractable() && IsReachable(*focused))) {
        Focus(nullptr);
    }
    for (const InputEvent& event : input.Events()) {
        // Caught for each event, so an exception from one handler does not cost the player the
        // events after it.
        try {
            std::visit([this](const auto& each) { Dispatch(each); }, event);
        } catch (...) {
            Console::ReportCurrentException("a widget");
        }
    }
    pointers.Hover(ObjectAt(input.MousePosition()));
}

void WidgetSystem::LayOut(Vector2 screenPixels) {
    screenSize = screenPixels;
    for (Canvas* canvas : VisibleCanvases()) {
        canvas->LayOut();
    }
}

void WidgetSystem::Paint(Painter& painter) const {
    for (Canvas* canvas : VisibleCanvases()) {
        canvas->PaintAll(painter);
    }
}

std::vector<Canvas*> WidgetSystem::VisibleCanvases() const {
    std::vector<Canvas*> visible = canvases;
    std::erase_if(visible, [](const Canvas* canvas) { return !canvas->IsVisible(); });
    // Stable, so that canvases of equal order stay as they were enabled, the latest on top.
    std::stable_sort(visible.begin(), visible.end(),
                     [](const Canvas* left, const Canvas* right) { return left->SortOrder() < right->SortOrder(); });
    return visible;
}

Widget* WidgetSystem::HitTest(Vector2 pixel) const {
    const auto visible = VisibleCanvases();
    for (auto canvas = visible.rbegin(); canvas != visible.rend(); ++canvas) {
        if (Widget* hit = (*canvas)->HitTest(pixel)) {
            return hit;
        }
    }
    return nullptr;
}

bool WidgetSystem::IsReachable(const Widget& widget) const {
    const SceneObject* hit = ObjectAt(widget.ScreenRect().Center());
    return hit && hit->IsWithin(widget.Object());
}

bool WidgetSystem::PressHotkey(Key key) {
    const auto visible = VisibleCanvases();
    for (auto canvas = visible.rbegin(); canvas != visible.rend(); ++canvas) {
        const auto buttons = UsableControls<Button>(**canvas);
        for (auto button = buttons.rbegin(); button != buttons.rend(); ++button) {
            // A covered button is passed over rather than ending the search, so another with the
            // same key can still be clicked.
            if ((*button)->HasHotkey(key) && IsReachable(**button)) {
                (*button)->Click();
                return true;
            }
        }
    }
    return false;
}

TextField* WidgetSystem::FocusedField() const {
    return focused.Get();
}

void WidgetSystem::Focus(TextField* field) {
    if (field == focused.Get()) {
        return;
    }
    // `focused` changes before any handler runs, so a handler that asks for the focus, or sets it
    // again, finds the new state.
    const Ref<TextField> previous = std::exchange(focused, field);
    input.SetTextInputActive(field != nullptr);
    if (previous) {
        previous->Deselected.Raise();
    }
    // A `Deselected` handler may have moved the focus or destroyed the field; `Selected` is then
    // not raised for it.
    if (focused && focused.Get() == field) {
        field->Selected.Raise();
    }
}

void WidgetSystem::Dispatch(const KeyEvent& event) {
    if (!event.IsDown) {
        return;
    }
    // Tab is taken first, so a field never gets it. Hotkeys skip repeats, so a key held down
    // clicks once.
    if (event.Code == Key::Tab) {
        FocusNextField(event.WithShift);
    } else if (focused) {
        focused->HandleKey(event);
    } else if (!event.IsRepeat) {
        PressHotkey(event.Code);
    }
}

void WidgetSystem::Dispatch(const TextEvent& event) {
    if (focused) {
        focused->Type(event.Text);
    }
}

void WidgetSystem::Dispatch(const PointerEvent& event) {
    const Ref<SceneObject> hit(event.Phase == PointerPhase::Move ? nullptr : ObjectAt(event.Position));
    if (event.Phase == PointerPhase::Down && focused && !(hit && hit->IsWithin(focused->Object()))) {
        Focus(nullptr);
    }
    // At a height of 720 pixels the threshold is about 10 pixels.
    pointers.Route(event, hit.Get(), DragThreshold * screenSize.y);
}

void WidgetSystem::Dispatch(const WheelEvent& event) {
    PointerRouter::Wheel(ObjectAt(input.MousePosition()), event.Delta);
}

SceneObject* WidgetSystem::ObjectAt(std::optional<Vector2> pixel) const {
    const Widget* hit = pixel ? HitTest(*pixel) : nullptr;
    return hit ? &hit->Object() : nullptr;
}

void WidgetSystem::FocusNextField(bool backwards) {
    std::vector<TextField*> fields;
    for (const Canvas* canvas : VisibleCanvases()) {
        const auto usable = UsableControls<TextField>(*canvas);
        std::copy_if(usable.begin(), usable.end(), std::back_inserter(fields),
                     [this](const TextField* field) { return IsReachable(*field); });
    }
    if (fields.empty()) {
        return;
    }
    if (backwards) {
        std::reverse(fields.begin(), fields.end());
    }
    // With three fields, the first leads to `current[1]`; the last, 1 from the end, wraps to the
    // front. So does a focus that is null or not listed, as `find` then gives the end.
    const auto current = std::find(fields.begin(), fields.end(), focused.Get());
    TextField* next = fields.end() - current > 1 ? current[1] : fields.front();
    next->SelectAll();
    Focus(next);
}

} // namespace vellora::engine
