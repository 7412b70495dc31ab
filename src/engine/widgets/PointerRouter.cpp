/*
 * Follows each pointer from press to release and passes its events to handlers on scene objects.
 * `Route` keeps one `Press` per pointer id: `Begin` creates it, `Move` updates it and may start a
 * drag, and `End` removes it. Hovering is tracked apart from presses, and the wheel keeps no
 * state. Handlers can change the scene while they run, so objects are held by `Ref` between calls.
 */
#include "engine/widgets/PointerRouter.h"

#include "base/Console.h"

namespace vellora::engine {
namespace {

/// The nearest object at or above `object` with an enabled handler that `accepts`; null when there is none.
template <typename Handler, typename Predicate>
SceneObject* FindTarget(SceneObject* object, Predicate accepts) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            auto* handler = dynamic_cast<Handler*>(component.get());
            if (handler && component->IsActiveAndEnabled() && accepts(*handler)) {
                return object;
            }
        }
    }
    return nullptr;
}

SceneObject* PressTarget(SceneObject* hit) {
    return FindTarget<IPointerHandler>(hit, [](IPointerHandler&) { return true; });
}

/// A handler may add and destroy components, and one that fails does not keep the others from hearing.
template <typename Handler, typename Parameter, typename Argument>
void Send(const Ref<SceneObject>& object, void (Handler::*callback)(Parameter), const Argument& argument) {
    // Lets callers pass an empty target without checking.
    if (!object) {
        return;
    }
    std::vector<Ref<Handler>> handlers;
    for (const auto& component : object->Components()) {
        // Asks only whether the component is enabled, so that an object hidden during a press
        // still hears its end. `Move` checks for hidden objects itself.
        if (auto* handler = dynamic_cast<Handler*>(component.get()); handler && component->IsEnabled()) {
            handlers.emplace_back(*handler, *component);
        }
    }
    for (const auto& handler : handlers) {
        try {
            // An earlier handler in the list may have destroyed this one.
            if (handler) {
                std::invoke(callback, *handler, argument);
            }
        } catch (...) {
            Console::ReportCurrentException("a pointer handler");
        }
    }
}

} // namespace

void PointerRouter::Route(const PointerEvent& event, SceneObject* hit, float dragThreshold) {
    // Ending an old press runs handlers that may destroy the hit object, so it is held by `Ref`
    // before anything is sent.
    const Ref<SceneObject> under(hit);
    if (event.Phase == PointerPhase::Down) {
        // A second press with the same id first ends the old one, without a click.
        End(event.Id, nullptr);
        Begin(event, under.Get());
        return;
    }
    if (const auto press = presses.find(event.Id); press != presses.end() && event.Phase != PointerPhase::Cancel) {
        // A release also moves first, so handlers see the final position before the end. A cancel
        // keeps the last position.
        Move(press->second, event.Position, dragThreshold);
    }
    if (event.Phase != PointerPhase::Move) {
        End(event.Id, event.Phase == PointerPhase::Up ? under.Get() : nullptr);
    }
}

void PointerRouter::Hover(SceneObject* hit) {
    const Ref<SceneObject> target(PressTarget(hit));
    // Moving between widgets below the same handler object sends nothing.
    if (target != hovered) {
        // `hovered` is already the new target when the old one hears that it was left.
        Send(std::exchange(hovered, target), &IPointerHandler::OnHoverChanged, false);
        Send(target, &IPointerHandler::OnHoverChanged, true);
    }
}

void PointerRouter::Wheel(SceneObject* hit, Vector2 notches) {
    // The predicate does the work: it turns the wheel on each handler from the nearest upwards
    // until one returns true.
    FindTarget<IWheelHandler>(hit, [notches](IWheelHandler& handler) { return handler.OnWheel(notches); });
}

void PointerRouter::Begin(const PointerEvent& event, SceneObject* hit) {
    const Press& press = presses[event.Id] = {
        .State = {event.Id, event.Position, Vector2(0.0f), event.Position}, .Hit = hit, .Pressed = PressTarget(hit)};
    Send(press.Pressed, &IPointerHandler::OnPointerDown, press.State);
}

void PointerRouter::Move(Press& press, Vector2 position, float dragThreshold) {
    Pointer& state = press.State;
    if (position == state.Position) {
        return;
    }
    state.Delta = position - state.Position;
    state.Position = position;
    // Measured from the press, not from the last event, so slow movement adds up. A move by (6, 8)
    // reaches a threshold of 10.
    if (!press.PassedThreshold && glm::distance(position, state.PressPosition) >= dragThreshold) {
        BeginDrag(press);
    }
    if (press.Pressed && press.Pressed->IsActiveInHierarchy()) {
        Send(press.Pressed, &IPointerHandler::OnPointerMove, state);
    }
    if (press.Dragged && press.Dragged->IsActiveInHierarchy()) {
        Send(press.Dragged, &IDragHandler::OnDrag, state);
    }
}

void PointerRouter::BeginDrag(Press& press) {
    // Set even if no object accepts the drag, so the search runs once per press.
    press.PassedThreshold = true;
    const Vector2 direction = press.State.Position - press.State.PressPosition;
    // Starts at the hit object, since a drag handler may sit below the object that took the press.
    press.Dragged = FindTarget<IDragHandler>(press.Hit.Get(), [&](auto& drag) { return drag.AcceptsDrag(direction); });
    if (press.Dragged && press.Dragged != press.Pressed) {
        // Clearing `Pressed` keeps `End` from sending a second release or a click. An object that
        // takes both press and drag keeps its press and can still be clicked.
        Send(std::exchange(press.Pressed, nullptr), &IPointerHandler::OnPointerUp, press.State);
    }
    Send(press.Dragged, &IDragHandler::OnBeginDrag, press.State);
}

void PointerRouter::End(int id, SceneObject* releasedOver) {
    // Taken out of the map before any handler runs; the node keeps the press alive until the end
    // of the call.
    const auto entry = presses.extract(id);
    if (!entry) {
        return;
    }
    const Press& press = entry.mapped();
    // Decided before `OnPointerUp`, whose handlers may hide or move what lies under the pointer.
    const bool clicked = PressTarget(releasedOver) == press.Pressed.Get();
    Send(press.Pressed, &IPointerHandler::OnPointerUp, press.State);
    if (clicked) {
        Send(press.Pressed, &IPointerHandler::OnPointerClick, press.State);
    }
    Send(press.Dragged, &IDragHandler::OnEndDrag, press.State);
}

} // namespace vellora::engine
