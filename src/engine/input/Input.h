#pragma once

#include "base/Event.h"
#include "engine/input/Key.h"
#include "engine/scene/Math.h"

#include <bitset>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace vellora::engine {

/// The mouse with its main button counts as one touch with this id. Fingers have ids from 1 up.
constexpr int MousePointerId = 0;

/// `Cancel` ends a touch without a click, as when the window loses the focus.
enum class PointerPhase { Down, Move, Up, Cancel };

/// Positions are screen pixels from the bottom left corner. The mouse also moves while it is not down.
struct PointerEvent {
    int Id = MousePointerId;
    PointerPhase Phase = PointerPhase::Move;
    Vector2 Position{0};
};

struct KeyEvent {
    Key Code = Key::Other;
    bool IsDown = true;
    /// The system's auto-repeat of a held key: for editing text, and not a new press.
    bool IsRepeat = false;
    /// The modifiers as they were at this event, which `Input` fills in.
    bool WithShift = false;
    bool WithControl = false;
};

/// Typed characters in UTF-8.
struct TextEvent {
    std::string Text;
};

/// In notches; positive is to the right and away from the player.
struct WheelEvent {
    Vector2 Delta{0};
};

using InputEvent = std::variant<KeyEvent, TextEvent, PointerEvent, WheelEvent>;

/// A pointer that is down.
struct Touch {
    int Id = MousePointerId;
    Vector2 Position{0};
};

/// What the player does, as a snapshot that holds for one frame. The platform or a test posts events at any time, and
/// the next frame sees them.
class Input {
public:
    /// A key that went down and up again between two frames is held for one frame, so that no tap is lost.
    bool IsHeld(Key key) const { return !keysCaptured && (held[Index(key)] || pressed[Index(key)]); }
    bool WasPressed(Key key) const { return !keysCaptured && pressed[Index(key)]; }
    /// A key or a touch went down in this frame.
    bool WasAnythingPressed() const { return (!keysCaptured && pressed.any()) || touchBegan; }

    /// In the order in which they went down.
    std::span<const Touch> Touches() const { return touches; }
    /// None until the mouse has been seen, and while it is outside the window.
    std::optional<Vector2> MousePosition() const { return mousePosition; }
    /// In units of gravity along the screen's axes; zero without an accelerometer.
    Vector3 Acceleration() const { return acceleration; }

    /// Everything that happened since the last frame, in order.
    std::span<const InputEvent> Events() const { return events; }

    /// A text field sets this while it has the caret: the platform then composes text or shows its keyboard,
    /// and from the next frame on keys are seen only in `Events`.
    void SetTextInputActive(bool active) { textInputActive = active; }
    bool IsTextInputActive() const { return textInputActive; }

    void Post(InputEvent event) { pending.push_back(std::move(event)); }
    /// While any such condition holds, as while one screen makes way for the next, a key that goes down is kept back:
    /// it counts as pressed, and its event is handed out, in the first frame after, so that nothing that comes in
    /// loses it. Holding and letting go are seen at once all the same.
    Connection HoldPressesWhile(std::function<bool()> condition);
    void SetAcceleration(Vector3 value) { acceleration = value; }
    /// Lets go of every key and cancels every touch, since their ends will not be reported.
    void ReleaseAll();

    /// Makes the posted events this frame's.
    void BeginFrame();

private:
    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
    void Apply(KeyEvent& event);
    void Apply(const PointerEvent& event);
    void AppendReleases();
    bool IsHoldingPresses();
    void KeepBackPresses();
    void HandOutKeptPresses();

    std::vector<InputEvent> pending;
    std::vector<InputEvent> events;
    /// Presses that went down while they were held, oldest first.
    std::vector<KeyEvent> keptBack;
    Event<bool&> holdQuery;
    std::bitset<KeyCount> held;
    std::bitset<KeyCount> pressed;
    std::vector<Touch> touches;
    std::optional<Vector2> mousePosition;
    Vector3 acceleration{0};
    bool touchBegan = false;
    bool textInputActive = false;
    bool keysCaptured = false;
    bool releaseRequested = false;
};

} // namespace vellora::engine
