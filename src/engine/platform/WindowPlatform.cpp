/*
 * Runs the game in a window through SDL. The constructor puts the hidden window back where it last
 * stood before showing it, and `PumpEvents` drains SDL's queue through the `Handle` overloads,
 * which post input, raise the platform's signals or note the window's frame. Moves and size
 * changes keep `frame` current, so that `Placement` can tell the ordinary frame even of a
 * maximised window. Mouse and finger positions pass through `ToPixels` and leave in drawable
 * pixels, counted from the bottom left.
 */
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/detail/GlWindow.h"

#include <cstdlib>
#include <map>
#include <vector>

namespace vellora::engine {
namespace {

// Counts on the keys of a run standing side by side in `Key`, in SDL's order: `SDLK_c` lies 2
// after `SDLK_a` and becomes `Key::A` plus 2.
Key Offset(Key first, SDL_Keycode steps) {
    return static_cast<Key>(static_cast<int>(first) + steps);
}

// Maps the three unbroken runs by the distance from their first key and looks up the rest. A code
// found in neither becomes `Key::Other`, so an unknown key still yields an event.
Key ToKey(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) {
        return Offset(Key::A, code - SDLK_a);
    }
    if (code >= SDLK_0 && code <= SDLK_9) {
        return Offset(Key::Digit0, code - SDLK_0);
    }
    if (code >= SDLK_F1 && code <= SDLK_F12) {
        return Offset(Key::F1, code - SDLK_F1);
    }
    // Built once, on the first call that gets here. Left and right modifiers and both Enter keys
    // fall together, so the game cannot tell them apart; Android's back button acts as Escape.
    static const std::map<SDL_Keycode, Key> Named = {{SDLK_LEFT, Key::Left},     {SDLK_RIGHT, Key::Right},
                                                     {SDLK_UP, Key::Up},         {SDLK_DOWN, Key::Down},
                                                     {SDLK_HOME, Key::Home},     {SDLK_END, Key::End},
                                                     {SDLK_PAGEUP, Key::PageUp}, {SDLK_PAGEDOWN, Key::PageDown},
                                                     {SDLK_SPACE, Key::Space},   {SDLK_TAB, Key::Tab},
                                                     {SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter},
                                                     {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape},
                                                     {SDLK_DELETE, Key::Delete}, {SDLK_BACKSPACE, Key::Backspace},
                                                     {SDLK_LSHIFT, Key::Shift},  {SDLK_RSHIFT, Key::Shift},
                                                     {SDLK_LCTRL, Key::Control}, {SDLK_RCTRL, Key::Control},
                                                     {SDLK_LALT, Key::Alt},      {SDLK_RALT, Key::Alt}};
    const auto found = Named.find(code);
    return found == Named.end() ? Key::Other : found->second;
}

/// Opens the first accelerometer, if there is one; it then reports through events until SDL ends.
void OpenAccelerometer() {
    const int count = SDL_InitSubSystem(SDL_INIT_SENSOR) == 0 ? SDL_NumSensors() : 0;
    for (int index = 0; index < count; ++index) {
        if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL && SDL_SensorOpen(index)) {
            return;
        }
    }
}

std::vector<ScreenRect> Displays() {
    std::vector<ScreenRect> displays;
    // The usable bounds leave out task bars and docks, so a kept frame is fitted to the space a
    // window can really have. A display that does not tell its bounds is left out.
    for (int index = 0; index < SDL_GetNumVideoDisplays(); ++index) {
        SDL_Rect bounds{};
        if (SDL_GetDisplayUsableBounds(index, &bounds) == 0) {
            displays.push_back({bounds.x, bounds.y, bounds.w, bounds.h});
        }
    }
    return displays;
}

class WindowPlatform final : public Platform {
public:
    // The order matters: the frame is set while the window is hidden, so the player does not see
    // it jump, and `NoteFrame` runs before maximising and full screen, since it records nothing
    // once the window covers the display.
    WindowPlatform(const std::string& title, const std::optional<WindowPlacement>& lastTime)
        : window(title, {1280, 720}, Surface::Window) {
        SDL_SetWindowMinimumSize(window.Get(), 640, 360);
        // The displays are known only once the window's video system runs.
        if (const auto kept = lastTime ? FrameToReopen(lastTime->Frame, Displays()) : std::nullopt) {
            SDL_SetWindowSize(window.Get(), kept->Width, kept->Height);
            SDL_SetWindowPosition(window.Get(), kept->X, kept->Y);
        }
        SDL_ShowWindow(window.Get());
        NoteFrame();
        if (lastTime && lastTime->IsMaximized) {
            SDL_MaximizeWindow(window.Get());
        }
        if (lastTime && lastTime->IsFullScreen) {
            ToggleFullScreen();
        }
        SDL_GL_SetSwapInterval(1);
        SDL_StopTextInput();
        OpenAccelerometer();
    }

    Surface GetSurface() const override { return Surface::Window; }

    // On a dense display this exceeds the window's size in points: a window of 1280 by 720 at
    // double scale has 2560 by 1440 pixels.
    PixelSize ScreenSize() const override {
        PixelSize size;
        SDL_GL_GetDrawableSize(window.Get(), &size.Width, &size.Height);
        return size;
    }

    int RefreshRate() const override {
        SDL_DisplayMode mode{};
        SDL_GetCurrentDisplayMode(Display(), &mode);
        return mode.refresh_rate;
    }

    std::string LocaleName() const override {
        // In the order POSIX gives them precedence; a variable set to nothing counts as not set.
        for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            if (const char* name = std::getenv(variable); name && *name) {
                return name;
            }
        }
        return {};
    }

    bool HasTouchScreen() const override {
        for (int index = 0; index < SDL_GetNumTouchDevices(); ++index) {
            if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(index)) == SDL_TOUCH_DEVICE_DIRECT) {
                return true;
            }
        }
        return false;
    }

    void PumpEvents(Input& input) override {
        // Compares first, so SDL is called only on a change, and before the queue is read. On a
        // phone, starting text input can bring up the screen keyboard.
        if (input.IsTextInputActive() != static_cast<bool>(SDL_IsTextInputActive())) {
            input.IsTextInputActive() ? SDL_StartTextInput() : SDL_StopTextInput();
        }
        for (SDL_Event event; SDL_PollEvent(&event);) {
            Handle(event, input);
        }
    }

    void Present() override { SDL_GL_SwapWindow(window.Get()); }

    std::string Clipboard() const override {
        // SDL hands over a string that must be freed with `SDL_free`; the return value copies it
        // before that happens.
        const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
        return text ? text.get() : "";
    }

    void SetClipboard(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
    void SetKeepAwake(bool keepAwake) override { keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }
    void MoveToBackground() override { SDL_MinimizeWindow(window.Get()); }

    std::optional<WindowPlacement> Placement() const override {
        const Uint32 flags = SDL_GetWindowFlags(window.Get());
        return WindowPlacement{.Frame = frame,
                               .IsMaximized = (flags & SDL_WINDOW_MAXIMIZED) != 0,
                               .IsFullScreen = (flags & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0};
    }

private:
    bool Launch(const std::string& url) override { return SDL_OpenURL(url.c_str()) == 0; }

    int Display() const { return SDL_GetWindowDisplayIndex(window.Get()); }

    void ToggleFullScreen() {
        const bool isFullScreen = (SDL_GetWindowFlags(window.Get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        SDL_SetWindowFullscreen(window.Get(), isFullScreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }

    /// Keeps the window's place and size while it is neither maximised nor full screen, to restore them next time.
    void NoteFrame() {
        // Minimising counts as well: the frame from before then stays.
        constexpr Uint32 Covering = SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MINIMIZED;
        if ((SDL_GetWindowFlags(window.Get()) & Covering) == 0) {
            // The window manager puts the frame, with its title bar, where the window is asked to stand.
            int top = 0;
            int left = 0;
            SDL_GetWindowBordersSize(window.Get(), &top, &left, nullptr, nullptr);
            SDL_GetWindowPosition(window.Get(), &frame.X, &frame.Y);
            // With a title bar 30 points high, a content area at Y 130 is kept as 100.
            frame.X -= left;
            frame.Y -= top;
            SDL_GetWindowSize(window.Get(), &frame.Width, &frame.Height);
        }
    }

    void Handle(const SDL_Event& event, Input& input) {
        switch (event.type) {
            case SDL_QUIT: CloseRequested.Raise(); break;
            case SDL_APP_WILLENTERBACKGROUND: PauseChanged.Raise(true); break;
            case SDL_APP_DIDENTERFOREGROUND: PauseChanged.Raise(false); break;
            case SDL_WINDOWEVENT: Handle(event.window, input); break;
            case SDL_KEYDOWN:
                if (event.key.keysym.sym == SDLK_F11) {
                    // Held down, F11 repeats; the repeats are swallowed too, or the window would
                    // flip back and forth.
                    event.key.repeat == 0 ? ToggleFullScreen() : void();
                    break;
                }
                [[fallthrough]];
            case SDL_KEYUP:
                input.Post(KeyEvent{ToKey(event.key.keysym.sym), event.type == SDL_KEYDOWN, event.key.repeat != 0});
                break;
            case SDL_TEXTINPUT: input.Post(TextEvent{event.text.text}); break;
            case SDL_MOUSEMOTION: input.Post(Mouse(PointerPhase::Move, event.motion.x, event.motion.y)); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: Handle(event.button, input); break;
            case SDL_MOUSEWHEEL: input.Post(WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}}); break;
            case SDL_FINGERDOWN: input.Post(Finger(PointerPhase::Down, event.tfinger)); break;
            case SDL_FINGERMOTION: input.Post(Finger(PointerPhase::Move, event.tfinger)); break;
            case SDL_FINGERUP: input.Post(Finger(PointerPhase::Up, event.tfinger)); break;
            case SDL_SENSORUPDATE: input.SetAcceleration(Gravity(event.sensor)); break;
            default: break;
        }
    }

    void Handle(const SDL_WindowEvent& event, Input& input) {
        switch (event.event) {
            case SDL_WINDOWEVENT_MINIMIZED: PauseChanged.Raise(true); break;
            // A minimised window may come back either way, so both end the pause.
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED: PauseChanged.Raise(false); break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: FocusChanged.Raise(true); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: FocusChanged.Raise(false); break;
            // SDL gives no position with this event, so 0, 0 only fills the fields.
            case SDL_WINDOWEVENT_LEAVE: input.Post(Mouse(PointerPhase::Cancel, 0, 0)); break;
            case SDL_WINDOWEVENT_MOVED:
            case SDL_WINDOWEVENT_SIZE_CHANGED: NoteFrame(); break;
            default: break;
        }
    }

    void Handle(const SDL_MouseButtonEvent& event, Input& input) const {
        if (event.button == SDL_BUTTON_LEFT) {
            input.Post(Mouse(event.state == SDL_PRESSED ? PointerPhase::Down : PointerPhase::Up, event.x, event.y));
        }
    }

    /// From fractions of the window, counted from its top left corner.
    Vector2 ToPixels(float x, float y) const {
        const PixelSize size = ScreenSize();
        // Turns Y around: the fractions count down from the top, the pixels up from the bottom. On
        // 1280 by 720, 0.25 and 0.25 become 320 and 540.
        return Vector2(x, 1.0f - y) * Vector2(size.Width, size.Height);
    }

    PointerEvent Mouse(PointerPhase phase, int x, int y) const {
        glm::ivec2 size(1);
        SDL_GetWindowSize(window.Get(), &size.x, &size.y);
        // The half aims at the middle of a point. In a window of 1280 by 720 with twice the pixels
        // each way, the mouse at 0, 0 lands on pixel 1, 1439.
        const Vector2 fraction = (Vector2(x, y) + 0.5f) / Vector2(size);
        return {MousePointerId, phase, ToPixels(fraction.x, fraction.y)};
    }

    // Folds SDL's 64-bit id into 1 to 16777216, so it is never 0 or negative: 0 gives 1, and
    // 0x1000005 gives 6.
    static int FingerId(SDL_FingerID finger) { return static_cast<int>(finger & 0xFFFFFF) + 1; }

    PointerEvent Finger(PointerPhase phase, const SDL_TouchFingerEvent& event) const {
        return {FingerId(event.fingerId), phase, ToPixels(event.x, event.y)};
    }

    /// The sensor reports the force that holds the device up, along the axes of the device held upright.
    Vector3 Gravity(const SDL_SensorEvent& event) const {
        // The minus turns the holding force into the pull, and the division gives multiples of
        // standard gravity: a device upright at rest reports about 0, 9.81, 0 and yields 0, -1, 0.
        const Vector3 pull = Vector3(event.data[0], event.data[1], event.data[2]) / -SDL_STANDARD_GRAVITY;
        switch (SDL_GetDisplayOrientation(Display())) {
            // Turns the pull to the axes of the picture as shown. With the device's right side up
            // it falls along its negative X, and -1, 0, 0 becomes 0, -1, 0: down the screen.
            case SDL_ORIENTATION_LANDSCAPE: return {-pull.y, pull.x, pull.z};
            case SDL_ORIENTATION_LANDSCAPE_FLIPPED: return {pull.y, -pull.x, pull.z};
            default: return pull;
        }
    }

    GlWindow window;
    // Written only by `NoteFrame`; its X and Y take in the borders, its size does not.
    ScreenRect frame;
};

} // namespace

std::unique_ptr<Platform> OpenWindow(const std::string& title, std::optional<WindowPlacement> lastTime) {
    return std::make_unique<WindowPlatform>(title, lastTime);
}

} // namespace vellora::engine
