/*
 * Plays an application for tests by posting input events and running a frame after each. Actions
 * on a named widget first look it up among the visible ones, then retry frame by frame until
 * nothing stands in the way, and aim at its centre. The last pixel pointed at is remembered, so
 * that a release or a drag goes on from there. Whatever cannot be done ends in a DriverError, and
 * pictures are written to disk only while a screens folder is set.
 */
#include "driver/Driver.h"

#include "engine/platform/VirtualPlatform.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Transition.h"
#include "engine/widgets/WidgetSystem.h"
#include "engine/widgets/controls/ScrollView.h"

#include <fmt/core.h>

#include <cstdlib>

namespace vellora::test {

using namespace engine;

namespace {

/// How long a widget may take to become usable.
constexpr double Patience = 2.0;
// Fainter widgets still count as visible while they or an ancestor are in transition, so one that
// is fading in can be waited for.
constexpr float FaintestVisible = 0.05f;

/// Null unless screenshots are being collected.
const char* ScreensFolder() {
    return std::getenv("VELLORA_SCREENS");
}

// Matches the last part against the object and the rest against any ancestor, so "Pause/Resume"
// also finds a Resume inside a panel inside Pause. When the last part differs, the whole name is
// compared, which finds an object with a slash in its own name.
bool MatchesName(const SceneObject& object, std::string_view name) {
    const std::size_t slash = name.rfind('/');
    if (slash == std::string_view::npos || object.Name() != name.substr(slash + 1)) {
        return object.Name() == name;
    }
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
        if (MatchesName(*above, name.substr(0, slash))) {
            return true;
        }
    }
    return false;
}

// A moving ancestor counts, since it can carry the widget away from the pixel aimed at.
bool IsMoving(const Widget& widget) {
    const auto* transition = widget.Object().Get<Transition>();
    return (transition && transition->IsPlaying()) || (widget.ParentWidget() && IsMoving(*widget.ParentWidget()));
}

bool IsVisible(const Widget& widget) {
    const auto* canvas = widget.Object().GetInParents<Canvas>();
    return canvas && canvas->IsVisible() && (widget.ScreenOpacity() >= FaintestVisible || IsMoving(widget));
}

// Goes from the innermost view outwards. Only the centre has to be in view, because that is where
// the pointer goes; cut-off edges cause no scrolling.
void ScrollTo(const Widget& widget) {
    for (Widget* above = widget.ParentWidget(); above; above = above->ParentWidget()) {
        auto* view = dynamic_cast<ScrollView*>(above);
        if (view && !view->ScreenRect().Contains(widget.ScreenRect().Center())) {
            view->Reveal(widget);
        }
    }
}

} // namespace

ApplicationSetup VirtualSetup(const std::filesystem::path& home, PixelSize size, bool drawing) {
    // After the shipped news. A Wednesday of the second week of the year, nine days into a run of the season.
    return {std::make_unique<VirtualPlatform>(size, drawing || ScreensFolder()),
            Folders::Under(home, InstalledDataFolder()), std::make_unique<ManualClock>(FromCivil({2027, 1, 6, 12}))};
}

Driver::Driver(Application& driven) : app(driven) {
    app.SetDrawsEveryFrame(false);
}

void Driver::Step(int frames) {
    auto* clock = dynamic_cast<ManualClock*>(&GetWorld().Use<Clock>());
    for (; frames > 0; --frames) {
        // The clock moves before the frame, so the frame already sees the new time. With any other
        // kind of clock, frames run and the clock is left alone.
        if (clock) {
            clock->Advance(std::chrono::round<TimeSpan>(std::chrono::duration<double>(FrameSeconds)));
        }
        app.Step(FrameSeconds);
    }
}

void Driver::Wait(double seconds) {
    // Rounds to whole frames: with frames of 0.1 s, 0.24 s runs two and 0.04 s none.
    Step(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

void Driver::WaitUntil(const std::function<bool()>& condition, std::string_view what, double timeoutSeconds) {
    // The condition is tested before the first frame and again before giving up, so one that
    // already holds costs no frame, and a timeout of 0 still tests once.
    for (double waited = 0.0; !condition(); waited += FrameSeconds) {
        if (waited >= timeoutSeconds) {
            throw DriverError(fmt::format("Waited {} s in vain for {}", timeoutSeconds, what));
        }
        Step();
    }
}

void Driver::WaitFor(std::string_view name, double timeoutSeconds) {
    WaitUntil([&] { return IsShown(name); }, name, timeoutSeconds);
}

std::vector<Widget*> Driver::ShownWidgets(std::string_view name) const {
    auto& system = GetWorld().Use<WidgetSystem>();
    // Lays out without running a frame, so that what changed since the last one is judged where it
    // is now.
    system.LayOut(system.ScreenSize());
    auto widgets = GetWorld().FindComponents<Widget>();
    std::erase_if(widgets, [&](const Widget* each) { return !MatchesName(each->Object(), name) || !IsVisible(*each); });
    return widgets;
}

Widget& Driver::Find(std::string_view name) const {
    auto widgets = ShownWidgets(name);
    if (widgets.empty()) {
        throw DriverError(fmt::format("{} is not shown", name));
    }
    // Taken before the list shrinks, as it may end up empty and the message still needs two
    // examples.
    const std::string paths = widgets.front()->Object().Path() + ", " + widgets.back()->Object().Path();
    if (widgets.size() > 1) {
        // Reachability only decides between namesakes. A single widget is returned even when
        // covered, which lets Obstacle say by what.
        std::erase_if(widgets, [&](const Widget* each) { return !GetWorld().Use<WidgetSystem>().IsReachable(*each); });
    }
    if (widgets.size() != 1) {
        throw DriverError(fmt::format("{} names several widgets: {}", name, paths));
    }
    return *widgets.front();
}

std::string Driver::TextOf(std::string_view name) const {
    const auto* label = Find(name).Object().GetInChildren<Label>();
    return label ? label->Text() : throw DriverError(fmt::format("{} holds no label", name));
}

// Scrolls the widget into view as a side effect. A failed lookup becomes text instead of an
// exception, so that Reach can try again. Movement is tested last, hence reported only when
// nothing else is wrong.
std::string Driver::Obstacle(std::string_view name) const {
    const Widget* widget = nullptr;
    try {
        widget = &Find(name);
    } catch (const DriverError& error) {
        return error.what();
    }
    ScrollTo(*widget);
    const auto& system = GetWorld().Use<WidgetSystem>();
    if (!system.IsReachable(*widget)) {
        const Widget* cover = system.HitTest(widget->ScreenRect().Center());
        return cover ? fmt::format("{} is covered by {}", name, cover->Object().Path())
                     : fmt::format("{} is off the screen or takes no pointers", name);
    }
    if (!widget->IsInteractable()) {
        return fmt::format("{} is disabled", name);
    }
    return IsMoving(*widget) ? fmt::format("{} does not come to rest", name) : "";
}

Vector2 Driver::Reach(std::string_view name) {
    for (double waited = 0.0;; waited += FrameSeconds) {
        // Looked up afresh each round, as a frame may destroy or replace the widget. The latest
        // obstacle becomes the error text.
        const std::string obstacle = Obstacle(name);
        if (obstacle.empty()) {
            return Find(name).ScreenRect().Center();
        }
        if (waited >= Patience) {
            throw DriverError(obstacle);
        }
        Step();
    }
}

void Driver::Tap(std::string_view name) {
    Press(name);
    Release();
}

void Driver::TapAt(Vector2 pixel) {
    Point(PointerPhase::Down, pixel);
    Release();
}

void Driver::Press(std::string_view name) {
    Point(PointerPhase::Down, Reach(name));
}

void Driver::Release() {
    // Uses the current PointerId, so changing that between press and release would lift another
    // pointer than the one put down.
    Point(PointerPhase::Up, pointerPosition);
}

void Driver::Drag(std::string_view name, Vector2 pixels, double seconds) {
    Press(name);
    // A copy, because each Point overwrites the position.
    const Vector2 start = pointerPosition;
    // At least one move, which also keeps the division below from dividing by zero. With frames of
    // 0.1 s, a drag of 0.2 s moves halfway, then all the way.
    const int frames = std::max(static_cast<int>(std::lround(seconds / FrameSeconds)), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        Point(PointerPhase::Move, start + pixels * (static_cast<float>(frame) / static_cast<float>(frames)));
    }
    Release();
}

void Driver::Hover(std::string_view name) {
    // Names the mouse explicitly, whatever PointerId is set to.
    Point(PointerPhase::Move, Reach(name), MousePointerId);
}

void Driver::TurnWheel(std::string_view name, float notches) {
    // The wheel event carries no position, so the mouse has to be over the widget first.
    Hover(name);
    Post(WheelEvent{{0.0f, notches}});
}

void Driver::Point(PointerPhase phase, Vector2 pixel, std::optional<int> id) {
    pointerPosition = pixel;
    Post(PointerEvent{id.value_or(PointerId), phase, pixel});
}

void Driver::HoldKey(Key key) {
    Post(KeyEvent{key, true});
}

void Driver::ReleaseKey(Key key) {
    Post(KeyEvent{key, false});
}

void Driver::PressKey(Key key) {
    HoldKey(key);
    ReleaseKey(key);
}

// The modifier goes down first and up last, so it is held in both frames of the key.
void Driver::PressKey(Key modifier, Key key) {
    HoldKey(modifier);
    PressKey(key);
    ReleaseKey(modifier);
}

void Driver::Type(std::string text) {
    if (!GetWorld().Use<WidgetSystem>().FocusedField()) {
        throw DriverError("No field has the caret");
    }
    Post(TextEvent{std::move(text)});
}

void Driver::TypeInto(std::string_view name, std::string text) {
    Tap(name);
    // Selects the old text, so that typing replaces it.
    PressKey(Key::Control, Key::A);
    Type(std::move(text));
}

void Driver::Post(InputEvent event) {
    GetWorld().Use<Input>().Post(std::move(event));
    // One frame for each event, so a press and its release fall into different frames.
    Step();
}

Image Driver::Screenshot() {
    auto picture = app.Screenshot();
    return picture ? std::move(*picture) : throw DriverError("The application does not draw");
}

bool Driver::IsCollectingScreens() {
    return ScreensFolder() != nullptr;
}

void Driver::Photograph(std::string_view name) {
    // One frame runs with or without pictures, so the test takes the same course either way.
    if (!IsCollectingScreens()) {
        return Step();
    }
    // Streaks and glare depend on the frame before.
    Screenshot();
    Step();
    if (const std::string path = fmt::format("{}/{}.png", ScreensFolder(), name); !Screenshot().SavePng(path)) {
        throw DriverError("Cannot write " + path);
    }
}

void Driver::Capture(std::string_view name, double settleSeconds) {
    Wait(settleSeconds);
    const char* folder = ScreensFolder();
    if (!folder) {
        return;
    }
    auto& localization = GetWorld().Use<Localization>();
    // Copied, since the loop changes the selection.
    const std::string selected = localization.SelectedLocale().Code;
    for (const Locale& locale : localization.AvailableLocales()) {
        localization.SelectLocale(locale.Code);
        const std::string path = fmt::format("{}/{}.{}.png", folder, name, locale.Code);
        if (!Screenshot().SavePng(path)) {
            throw DriverError("Cannot write " + path);
        }
        // Checked after saving, so the picture of a failing screen is there to look at.
        RequireWholeTexts(path);
    }
    localization.SelectLocale(selected);
}

/// Texts that players supply may be cut; the game's own may not.
void Driver::RequireWholeTexts(std::string_view screen) const {
    for (const Label* label : GetWorld().FindComponents<Label>()) {
        if (IsVisible(*label) && label->IsTruncated() && !label->Source().IsVerbatim()) {
            throw DriverError(fmt::format("\"{}\" is cut short in {}", label->Text(), screen));
        }
    }
}

} // namespace vellora::test
