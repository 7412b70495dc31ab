#pragma once

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Pointer.h"

#include <map>

namespace vellora::engine {

/// Turns raw pointer events into the presses, clicks, drags and hovers of `Pointer.h`.
class PointerRouter {
public:
    /// `hit` is the object of the topmost widget under the pointer, or null. A press becomes a drag after
    /// `dragThreshold` pixels.
    void Route(const PointerEvent& event, SceneObject* hit, float dragThreshold);
    void Hover(SceneObject* hit);
    static void Wheel(SceneObject* hit, Vector2 notches);

private:
    struct Press {
        Pointer State;
        Ref<SceneObject> Hit;
        Ref<SceneObject> Pressed;
        Ref<SceneObject> Dragged;
        bool PassedThreshold = false;
    };

    void Begin(const PointerEvent& event, SceneObject* hit);
    static void Move(Press& press, Vector2 position, float dragThreshold);
    static void BeginDrag(Press& press);
    void End(int id, SceneObject* releasedOver);

    std::map<int, Press> presses;
    Ref<SceneObject> hovered;
};

} // namespace vellora::engine
