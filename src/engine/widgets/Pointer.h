#pragma once

#include "engine/scene/Math.h"

namespace vellora::engine {

/// A finger or the mouse, in screen pixels from the bottom left corner.
struct Pointer {
    int Id = 0;
    Vector2 Position{0.0f};
    /// Since this pointer's previous event.
    Vector2 Delta{0.0f};
    Vector2 PressPosition{0.0f};
};

/// For a component on a widget's object. A press goes to the nearest object with such a component at or above the
/// topmost widget under the pointer, and stays with that object until it ends.
class IPointerHandler {
public:
    virtual void OnPointerDown(const Pointer&) {}
    /// Only while pressed, wherever the pointer goes.
    virtual void OnPointerMove(const Pointer&) {}
    /// Ends every press: also when a drag takes it over, and when the object was hidden meanwhile.
    virtual void OnPointerUp(const Pointer&) {}
    /// After `OnPointerUp`, when the pointer was let go over the object.
    virtual void OnPointerClick(const Pointer&) {}
    virtual void OnHoverChanged(bool /*isHovered*/) {}

protected:
    ~IPointerHandler() = default;
};

/// Once a pressed pointer has moved a little, the nearest object that accepts its direction gets the drag.
class IDragHandler {
public:
    virtual bool AcceptsDrag(Vector2 /*direction*/) const { return true; }
    virtual void OnBeginDrag(const Pointer&) {}
    virtual void OnDrag(const Pointer&) {}
    virtual void OnEndDrag(const Pointer&) {}

protected:
    ~IDragHandler() = default;
};

class IWheelHandler {
public:
    /// Positive is to the right and away from the player. False leaves the turn to the objects above.
    virtual bool OnWheel(Vector2 notches) = 0;

protected:
    ~IWheelHandler() = default;
};

} // namespace vellora::engine
