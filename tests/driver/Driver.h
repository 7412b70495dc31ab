#pragma once

#include "engine/Application.h"
#include "engine/widgets/Widget.h"
#include "support/TestFolders.h"

namespace vellora::test {

/// The player could not have done what the test asked for. Left uncaught, it fails the test with its text.
class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A virtual screen and clock, with every folder below `home`. It draws when asked to, and whenever screenshots are
/// being collected.
engine::ApplicationSetup VirtualSetup(const std::filesystem::path& home, engine::PixelSize size = {1280, 720},
                                      bool drawing = false);

/// Plays an application as a person would: through the input queue, and only on what the screen shows.
///
/// A widget is named by its object's name, after those of any ancestors that it takes to tell it from others on the
/// screen: "Resume" or "Pause/Resume". Acting on one first waits a moment for it to appear and come to rest.
class Driver {
public:
    /// The application then draws only for screenshots.
    explicit Driver(engine::Application& driven);

    engine::World& GetWorld() const { return app.GetWorld(); }

    /// Runs frames; a manual wall clock goes on with them.
    void Step(int frames = 1);
    void Wait(double seconds);
    /// Runs frames until the condition holds. `what` names it when the time runs out.
    void WaitUntil(const std::function<bool()>& condition, std::string_view what, double timeoutSeconds = 10.0);
    void WaitFor(std::string_view name, double timeoutSeconds = 10.0);

    /// Whether such a widget is active, on a visible canvas, and either in transition or not transparent.
    bool IsShown(std::string_view name) const { return !ShownWidgets(name).empty(); }
    /// The one shown widget of that name.
    engine::Widget& Find(std::string_view name) const;
    template <typename T>
    T& Find(std::string_view name) const {
        T* component = Find(name).Object().Get<T>();
        return component ? *component : throw DriverError(std::string(name) + " is of another kind");
    }
    /// The text of the first label at or below the widget.
    std::string TextOf(std::string_view name) const;

    /// Scrolls to the widget if need be. Fails on one that is hidden, covered or disabled.
    void Tap(std::string_view name);
    /// On whatever is there.
    void TapAt(engine::Vector2 pixel);
    /// The first half of a tap; `Release` ends it.
    void Press(std::string_view name);
    void Release();
    /// From the middle of the widget, evenly over that time.
    void Drag(std::string_view name, engine::Vector2 pixels, double seconds = 0.2);
    void Hover(std::string_view name);
    /// Positive is away from the player.
    void TurnWheel(std::string_view name, float notches);
    /// One raw pointer event, and the frame that sees it.
    void Point(engine::PointerPhase phase, engine::Vector2 pixel, std::optional<int> id = {});

    void HoldKey(engine::Key key);
    void ReleaseKey(engine::Key key);
    void PressKey(engine::Key key);
    void PressKey(engine::Key modifier, engine::Key key);
    /// Into the field that has the caret.
    void Type(std::string text);
    /// Taps the field and replaces its text.
    void TypeInto(std::string_view name, std::string text);

    /// Fails when the application does not draw.
    engine::Image Screenshot();
    /// Under `./test --screens DIR`, lets the screen come to rest and writes it as DIR/<name>.<language>.png in every
    /// language, failing on a text that is cut short. Otherwise it only lets the same time pass.
    void Capture(std::string_view name, double settleSeconds = 0.5);
    /// The same for the world in motion: runs one frame, and writes it as DIR/<name>.png in the current language.
    void Photograph(std::string_view name);
    static bool IsCollectingScreens();

    /// The real length of each frame.
    double FrameSeconds = engine::Time::FixedDelta;
    /// The mouse at first; from 1 up, a finger.
    int PointerId = engine::MousePointerId;

private:
    std::vector<engine::Widget*> ShownWidgets(std::string_view name) const;
    /// Why a pointer cannot use the widget now; empty when it can.
    std::string Obstacle(std::string_view name) const;
    engine::Vector2 Reach(std::string_view name);
    void Post(engine::InputEvent event);
    void RequireWholeTexts(std::string_view screen) const;

    engine::Application& app;
    engine::Vector2 pointerPosition{0.0f};
};

} // namespace vellora::test
