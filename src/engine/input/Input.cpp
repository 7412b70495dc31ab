/*
 * Collects posted events and turns them into a state that stays the same for a whole frame.
 * BeginFrame takes over the pending events, applies them in order to the keys and touches, then
 * keeps back or hands out presses, and last appends any requested releases.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

namespace vellora::engine {

void Input::ReleaseAll() {
    releaseRequested = true;
}

Connection Input::HoldPressesWhile(std::function<bool()> condition) {
    // Each subscriber adds its answer to the shared flag, so one condition that holds is enough.
    return holdQuery.Subscribe([holds = std::move(condition)](bool& hold) { hold = hold || holds(); });
}

void Input::BeginFrame() {
    events.clear();
    std::swap(events, pending);
    pressed.reset();
    touchBegan = false;
    // Copied once per frame, so that a text field gaining the caret midway does not change what
    // the keys report until the next frame.
    keysCaptured = textInputActive;
    for (auto& event : events) {
        if (auto* key = std::get_if<KeyEvent>(&event)) {
            Apply(*key);
        } else if (const auto* pointer = std::get_if<PointerEvent>(&event)) {
            Apply(*pointer);
        }
    }
    // This must follow the loop above: the held keys are then up to date, and the presses kept
    // back already carry their modifiers.
    if (IsHoldingPresses()) {
        KeepBackPresses();
    } else {
        HandOutKeptPresses();
    }
    if (std::exchange(releaseRequested, false)) {
        AppendReleases();
    }
}

void Input::Apply(KeyEvent& event) {
    if (event.IsDown && !event.IsRepeat) {
        pressed.set(Index(event.Code));
    }
    held.set(Index(event.Code), event.IsDown);
    event.WithShift = held[Index(Key::Shift)];
    event.WithControl = held[Index(Key::Control)];
}

void Input::Apply(const PointerEvent& event) {
    if (event.Id == MousePointerId) {
        mousePosition = event.Phase == PointerPhase::Cancel ? std::nullopt : std::optional(event.Position);
    }
    const auto touch = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.Id == event.Id; });
    // A pointer that is not down, such as a hovering mouse, only counts as a touch from its Down
    // on.
    if (touch == touches.end()) {
        if (event.Phase == PointerPhase::Down) {
            touches.push_back({event.Id, event.Position});
            touchBegan = true;
        }
    } else if (event.Phase == PointerPhase::Up || event.Phase == PointerPhase::Cancel) {
        touches.erase(touch);
    } else {
        touch->Position = event.Position;
    }
}

bool Input::IsHoldingPresses() {
    bool hold = false;
    holdQuery.Raise(hold);
    return hold;
}

void Input::KeepBackPresses() {
    std::erase_if(events, [this](const InputEvent& event) {
        const auto* key = std::get_if<KeyEvent>(&event);
        if (!key || !key->IsDown || key->IsRepeat) {
            return false;
        }
        keptBack.push_back(*key);
        pressed.reset(Index(key->Code));
        return true;
    });
}

void Input::HandOutKeptPresses() {
    for (const KeyEvent& key : keptBack) {
        pressed.set(Index(key.Code));
    }
    // Kept presses are older than this frame's events, so they go in front.
    events.insert(events.begin(), keptBack.begin(), keptBack.end());
    keptBack.clear();
}

void Input::AppendReleases() {
    for (std::size_t index = 0; index < held.size(); ++index) {
        if (held[index]) {
            events.emplace_back(KeyEvent{.Code = static_cast<Key>(index), .IsDown = false});
        }
    }
    for (const Touch& touch : touches) {
        events.emplace_back(PointerEvent{touch.Id, PointerPhase::Cancel, touch.Position});
    }
    // Cleared only after the loops above, which need to know what was down. Presses still kept
    // back are dropped too.
    held.reset();
    touches.clear();
    keptBack.clear();
}

} // namespace vellora::engine
