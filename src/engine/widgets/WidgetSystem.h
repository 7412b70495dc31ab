#pragma once

#include "engine/widgets/PointerRouter.h"
#include "engine/widgets/text/Font.h"

namespace vellora::engine {

class Canvas;
class Painter;
class Selectable;
class TextField;
class Widget;

/// Runs the enabled canvases of a world: hands them the player's input, lays them out and paints them.
class WidgetSystem {
public:
    struct Clipboard {
        std::function<std::string()> Read;
        std::function<void(const std::string&)> Write;
    };

    WidgetSystem(Input& playerInput, std::string fontFolder, Clipboard systemClipboard = {})
        : input(playerInput), fonts(std::move(fontFolder)), clipboard(std::move(systemClipboard)) {}

    /// Hands out this frame's events, by what the last frame showed.
    void DispatchInput();
    void LayOut(Vector2 screenPixels);
    /// Only directly after `LayOut`.
    void Paint(Painter& painter) const;

    Vector2 ScreenSize() const { return screenSize; }
    FontLibrary& Fonts() { return fonts; }
    const Clipboard& GetClipboard() const { return clipboard; }

    /// From the bottom up.
    std::vector<Canvas*> VisibleCanvases() const;
    /// The topmost widget that takes a pointer on that pixel; null when there is none.
    Widget* HitTest(Vector2 pixel) const;
    /// Whether a pointer on the middle of the widget would reach it or something in it.
    bool IsReachable(const Widget& widget) const;

    /// Clicks the topmost button that has this hotkey and that a pointer could click; false when there is none.
    bool PressHotkey(Key key);

    /// Null when no field has the caret.
    TextField* FocusedField() const;
    /// Null takes the caret away.
    void Focus(TextField* field);

    /// The player has used a button or toggle: the place to play a click.
    Event<Selectable&> Clicked;

private:
    friend class Canvas;

    void Dispatch(const KeyEvent& event);
    void Dispatch(const TextEvent& event);
    void Dispatch(const PointerEvent& event);
    void Dispatch(const WheelEvent& event);
    SceneObject* ObjectAt(std::optional<Vector2> pixel) const;
    void FocusNextField(bool backwards);

    Input& input;
    FontLibrary fonts;
    Clipboard clipboard;
    Vector2 screenSize{1280.0f, 720.0f};
    /// In the order in which they were enabled.
    std::vector<Canvas*> canvases;
    PointerRouter pointers;
    Ref<TextField> focused;
};

} // namespace vellora::engine
