/*
 * Drives buttons, toggles, sliders, lists and text fields with simulated pointers, wheel and keys,
 * then compares their state and the log that click and change handlers append to. The canvas
 * stacks its children from the top left, and most controls measure 400 by 100. The first one
 * therefore spans y 980 to 1080 on the 1080 high screen, and a raw point such as (200, 1030) hits
 * its middle.
 */
#include "WidgetStage.h"
#include "engine/widgets/Transition.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Scrollbar.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/controls/TextField.h"
#include "engine/widgets/controls/Toggle.h"

namespace vellora::engine {
namespace {

class Controls : public WidgetStage {
protected:
    Controls() { canvas.SetLayout({.Direction = Flow::Column, .Across = Align::Start}); }

    template <typename T, typename... Args>
    T& MakeSized(const Widget& parent, std::string name, Args&&... args) {
        T& control = Make<T>(parent, std::move(name), std::forward<Args>(args)...);
        control.SetSize(400, 100);
        return control;
    }

    Button& MakeButton(const Widget& parent, const std::string& name) {
        // A later OnClick adds a second handler and keeps this one: the button B that destroys its
        // canvas still logs its name.
        return MakeSized<Button>(parent, name).OnClick([this, name] { log += name; });
    }

    TextField& MakeField(std::string name) {
        return MakeSized<TextField>(canvas, std::move(name), BoxStyle(), Feedback(), TestText, Color());
    }

    /// Shows three of its ten buttons, which are named "0" to "9".
    ScrollView& MakeList() {
        auto& view = Make<ScrollView>(canvas, "List", ScrollDirection::Vertical);
        // Content is 10 * 100 = 1000 high in a view of 300, so the offset ends at 700.
        view.SetContent(Make(view, "Content").SetLayout({.Direction = Flow::Column})).SetSize(400, 300);
        for (int index = 0; index < 10; ++index) {
            MakeButton(view.Content(), std::to_string(index));
        }
        return view;
    }

    std::string log;
};

TEST_F(Controls, AButtonClicksOnlyWhenReleasedOverIt) {
    auto& button = MakeButton(canvas, "A");
    Player.Hover("A");
    EXPECT_EQ(button.State(), SelectionState::Highlighted);
    Player.Press("A");
    EXPECT_EQ(button.State(), SelectionState::Pressed);
    Player.Point(PointerPhase::Cancel, button.ScreenRect().Center());
    // The pointer starts at x 200 and is let go at 800, beyond the right edge at 400, so there is
    // no click.
    Player.Drag("A", {600, 0});
    EXPECT_EQ(button.State(), SelectionState::Normal);
    EXPECT_EQ(log, "");

    Player.Drag("A", {100, 0});
    EXPECT_EQ(log, "A");
}

TEST_F(Controls, HiddenCoveredAndDisabledButtonsTakeNeitherTapsNorHotkeys) {
    auto& button = MakeButton(canvas, "A").AddHotkey(Key::Enter);
    auto& cover = Make<Canvas>(canvas, "Cover", 1).SetBlocksPointers(true).SetShown(false);
    const std::function<void(bool)> obstacles[] = {
        [&](bool on) { button.SetShown(!on); }, [&](bool on) { canvas.SetEnabled(!on); },
        [&](bool on) { canvas.SetInteractable(!on); }, [&](bool on) { cover.SetShown(on); }};
    for (const auto& obstruct : obstacles) {
        obstruct(true);
        // The driver refuses a button it cannot reach, so the raw press below is what tests the
        // controls themselves.
        EXPECT_THROW(Player.Tap("A"), test::DriverError);
        Player.Point(PointerPhase::Down, {200, 1030});
        Player.Release();
        Player.PressKey(Key::Enter);
        obstruct(false);
    }
    EXPECT_EQ(log, "");

    Player.Tap("A");
    Player.PressKey(Key::Enter);
    EXPECT_EQ(log, "AA");
}

TEST_F(Controls, FingersAreIndependentAndAHandlerMayDestroyTheScreen) {
    auto& held = MakeButton(canvas, "A");
    MakeButton(canvas, "B").OnClick([this] { canvas.Object().DestroyNow(); });
    Player.Step();
    Player.Point(PointerPhase::Down, held.ScreenRect().Center(), 2);
    Player.PointerId = 1;
    Player.Press("B");
    EXPECT_EQ(held.State(), SelectionState::Pressed);

    // The handler of B destroys the canvas and A with it while finger 2 is still down. Its Up must
    // then find nothing to act on, and held must not be used from here on.
    Player.Release();
    Player.Point(PointerPhase::Up, {200, 1030}, 2);
    EXPECT_EQ(log, "B");
    EXPECT_TRUE(Errors.Lines().empty());
}

TEST_F(Controls, AGroupKeepsOneToggleOn) {
    auto& group = canvas.Object().Add<ToggleGroup>();
    for (const std::string name : {"A", "B"}) {
        MakeSized<Toggle>(canvas, name).SetGroup(group).OnChange([=, this](bool on) { log += name + "-+"[on]; });
    }
    for (const char* name : {"A", "A", "B"}) {
        Player.Tap(name);
    }
    // The second tap on A changes nothing, as the group keeps one toggle on. The tap on B turns A
    // off before it turns B on.
    EXPECT_EQ(log, "A+A-B+");
}

TEST_F(Controls, ASliderFollowsThePointerInSteps) {
    auto& slider = MakeSized<Slider>(canvas, "Slider").SetRange(10, 50, 5);
    // From the middle, 200 + 108 = 308 of 400 is 0.77 of the width; 10 + 0.77 * 40 = 40.8 snaps to
    // 40. Leaving the slider downwards does not end the drag.
    Player.Drag("Slider", {108, -300});
    EXPECT_EQ(slider.Value(), 40.0f);
    Player.Drag("Slider", {-900, 0});
    EXPECT_EQ(slider.Value(), 10.0f);
}

TEST_F(Controls, DraggingAListScrollsItInsteadOfClicking) {
    auto& list = MakeList();
    Player.Drag("1", {0, 100});
    const float released = list.Offset();
    EXPECT_NEAR(released, 100.0f, 25.0f);
    Player.Wait(2.0);
    EXPECT_GT(list.Offset(), released + 50.0f) << "it glides on";

    Player.Drag("List", {0, -800});
    EXPECT_LT(list.Offset(), 0.0f);
    Player.Wait(1.0);
    EXPECT_EQ(list.Offset(), 0.0f) << "it springs back";
    EXPECT_EQ(log, "");

    // The view ends at y 780, so this point lies on the clipped button 3, which must not click.
    Player.Point(PointerPhase::Down, {200, 730});
    Player.Release();
    Player.Tap("9");
    EXPECT_EQ(log, "9") << "what is clipped takes no pointer";
}

TEST_F(Controls, AListFollowsTheWheelTheBarAndItsContent) {
    auto& list = MakeList();
    Make<Scrollbar>(canvas, "Bar", list, BoxStyle(), Feedback()).SetSize(20, 300);
    list.SetNormalizedPosition(0.5f);
    Player.TurnWheel("List", -1.0f);
    // Half of 700 is 350, and one notch down adds 120.
    EXPECT_EQ(list.Offset(), 470.0f);

    Player.Drag("Bar", {0, -400});
    EXPECT_EQ(list.Offset(), 700.0f);
    list.Content().Object().DestroyChildrenNow();
    Player.Step();
    EXPECT_EQ(list.Offset(), 0.0f);
}

TEST_F(Controls, AFieldEditsByCharactersAndWords) {
    auto& field = MakeField("Name").SetCharacterLimit(12);
    Player.TypeInto("Name", "Jörg Weiß");
    // Takes away the ß, two bytes, as one character. The next keys select and cut "Wei", which
    // goes back in at the front.
    Player.PressKey(Key::Backspace);
    Player.PressKey(Key::Control, Key::Left);
    Player.PressKey(Key::Shift, Key::End);
    Player.PressKey(Key::Control, Key::X);
    Player.PressKey(Key::Home);
    Player.PressKey(Key::Control, Key::V);
    EXPECT_EQ(field.Text(), "WeiJörg ");

    // The line break is dropped, and eight of twelve characters are taken, so four digits fit.
    Player.Type("\n123456");
    EXPECT_EQ(field.Text(), "Wei1234Jörg ");
    Player.Point(PointerPhase::Down, {1, 1030});
    Player.Point(PointerPhase::Move, {399, 1030});
    Player.Release();
    Player.PressKey(Key::Delete);
    EXPECT_EQ(field.Text(), "");
}

TEST_F(Controls, AFocusedFieldHasTheKeysToItselfAndKeepsAPassword) {
    MakeField("Mail");
    auto& password = MakeField("Password").SetPassword(true);
    MakeButton(canvas, "A").AddHotkey(Key::P).AddHotkey(Key::Escape);
    Player.Tap("Mail");
    Player.PressKey(Key::Tab);
    Player.Type("secret");
    Player.PressKey(Key::Control, Key::A);
    Player.PressKey(Key::Control, Key::C);
    EXPECT_EQ(password.Text(), "secret");
    EXPECT_EQ(App.GetWorld().Use<Platform>().Clipboard(), "");

    // P comes first because Escape ends the focus; after it, the same P reaches the hotkey.
    for (const Key key : {Key::P, Key::Escape}) {
        Player.HoldKey(key);
        EXPECT_FALSE(App.GetWorld().Use<Input>().WasPressed(key));
    }
    EXPECT_EQ(log, "");
    Player.PressKey(Key::P);
    EXPECT_EQ(log, "A");
}

TEST_F(Controls, ATransitionRunsWhileTheGameIsFrozen) {
    App.GetWorld().SetTimeScale(0.0f);
    auto& button = MakeButton(canvas, "A");
    auto& transition = button.Object().Add<Transition>();
    Player.Tap("A");
    // Time stands still for the game, so reaching full opacity shows that the transition counts
    // real time.
    EXPECT_EQ(button.ScreenOpacity(), 1.0f);

    transition.PlayOutro();
    EXPECT_THROW(Player.Tap("A"), test::DriverError);
    EXPECT_EQ(button.ScreenOpacity(), 0.0f);
}

} // namespace
} // namespace vellora::engine
