/*
 * Feeds touches, keys and tilt to each control scheme and checks the steering and throttle that
 * reach the simulation. Choose stores the control type and adds the scheme to the shared Area.
 * After and Now then let a frame pass and read the combined input through SkierControls. Positions
 * are in pixels with y growing upwards, and the analog values run from -64 to 64. The last test
 * drives a RaceControl directly, without an application.
 */
#include "driver/Driver.h"
#include "engine/platform/VirtualPlatform.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/controls/Toggle.h"
#include "framework/Systems.h"
#include "race/controls/ControlTypeToggle.h"
#include "race/controls/MobileInput_ThumbControls.h"
#include "race/controls/MobileInput_ThumbRect.h"
#include "race/controls/MobileInput_Thumbstick.h"
#include "race/controls/MobileInput_TiltControls.h"
#include "race/controls/RaceControl.h"
#include "race/controls/SkierControls.h"
#include "support/ErrorCapture.h"

#include <gmock/gmock.h>

namespace vellora {
namespace {

using namespace engine;
using enum PointerPhase;

/// The raw analog steering and throttle of one sample.
using Sample = std::pair<int, int>;

/// On a screen where a canvas unit is half a pixel.
struct ControlSchemeTest : testing::Test {
    ControlSchemeTest() {
        // A dead zone of 0.2 for both thumb schemes is what the steering numbers below are worked
        // out from.
        Root.SettingsManager = &Settings;
        Settings.ThumbControlsSteeringDeadzone.SetValue(0.2f);
        Settings.ThumbrectSteeringDeadzone.SetValue(0.2f);
    }

    static Widget& Part(Component& parent, float size = 10) {
        return parent.Object().CreateChild("Part").Add<Widget>().SetSize(size, size);
    }

    // Splits the screen into two halves, one to steer and one to brake. From 0, steering takes the
    // left half and braking starts at 0.5; from 0.5 they change places. Any other value would make
    // the zones overlap or leave the screen.
    Widget& ThumbLayout(float steeringFrom) {
        Widget& layout = Area.Object().CreateChild("Layout").Add<Widget>().Stretch();
        for (const auto& [from, type] : {std::pair(steeringFrom, ThumbInputZone::ZoneType::Steering),
                                         std::pair(0.5f - steeringFrom, ThumbInputZone::ZoneType::Braking)}) {
            SceneObject& zone = layout.Object().CreateChild("Zone");
            zone.Add<Widget>().SetAnchors({from, 0}, {from + 0.5f, 1});
            zone.Add<ThumbInputZone>(type);
        }
        return layout;
    }

    template <typename Scheme, typename... Args>
    void Choose(ControlType type, Args... args) {
        // The type is set before the scheme is added, and two frames pass before the first touch.
        Touch.SetControlType(GetControlTypeName(type));
        Area.Object().Add<Scheme>(args...);
        Player.Step(2);
    }

    SimulationInput Controls() { return SkierControls::GetCurrentInput(Touch, &Keys); }

    Sample Now() {
        // The frame has to pass first, since a scheme takes in the touch during it.
        Player.Step();
        return {Controls().SteeringAnalog.Raw, Controls().Throttle.Raw};
    }

    Sample After(PointerPhase phase, Vector2 pixel, int finger = 1) {
        Player.Point(phase, pixel, finger);
        return Now();
    }

    test::TemporaryFolder Home;
    // The order of the members matters: Settings is built on Store, App on the folder in Home, and
    // everything from Player down on App.
    Systems Root;
    Preferences Store;
    SettingsManager Settings{Store};
    Application App{test::VirtualSetup(Home.Path(), {960, 540})};
    test::Driver Player{App};
    Input& Keys = App.GetWorld().Use<Input>();
    MobileInput& Touch = MobileInput::Of(App.GetWorld());
    Canvas& Screen = App.GetWorld().Permanent().CreateChild("Screen").Add<Canvas>();
    Widget& Area = Screen.Object().CreateChild("Area").Add<Widget>().Stretch();
};

TEST_F(ControlSchemeTest, KeysCountOnlyWhileTheTouchControlsRest) {
    for (const Key key : {Key::Left, Key::Right, Key::Up, Key::Down, Key::Space}) {
        Player.HoldKey(key);
    }
    // With all keys held, opposite ones do not cancel out: left wins over right and up over down.
    EXPECT_EQ(Controls(), (SimulationInput{.SteeringDigital = SNorm8::NegOne, .Throttle = SNorm8::One, .Jump = true}));
    EXPECT_EQ(SkierControls::GetCurrentInput(Touch, nullptr), SimulationInput());
    // A single touch value silences the whole keyboard, the jump included.
    Touch.InputThrottle = SNorm8::NegOne;
    EXPECT_EQ(Controls(), SimulationInput{.Throttle = SNorm8::NegOne});

    const test::ErrorCapture errors;
    // Names are matched with their case, so this one is reported as an error. The jump below shows
    // that the throttle set by touch is gone by then, as it would still silence the keys.
    Touch.SetControlType("buttons");
    EXPECT_THAT(errors.Lines(), testing::ElementsAre(testing::EndsWith("by string: \"buttons\"")));
    Touch.SetControlType("Buttons");
    EXPECT_TRUE(Controls().Jump);
}

TEST_F(ControlSchemeTest, ThumbControlsSteerWithOneThumbAndBrakeWithTheOther) {
    Widget& slider = Part(Area);
    Choose<MobileInput_ThumbControls>(ControlType::ThumbControls,
                                      MobileInput_ThumbControls::Parts{ThumbLayout(0), ThumbLayout(0.5f), Area, slider,
                                                                       Part(slider), Part(slider), Part(slider)});
    std::optional<Vector2> brakeTouch;
    const Connection marker = Touch.OnBrakeTouch.Subscribe([&](auto position) { brakeTouch = position; });

    EXPECT_EQ(After(Down, {200, 200}), Sample(0, 64));
    // The results fit a full reach of 150 pixels. 25 pixels are 0.17 of it, inside the dead zone.
    // 75 to the left are 0.5, and (0.5 - 0.2) / 0.8 = 0.375 of 64 is 24.
    EXPECT_EQ(After(Move, {225, 200}), Sample(0, 64));
    EXPECT_EQ(After(Move, {125, 300}), Sample(-24, 64));
    // The slider follows the thumb up and down but keeps the x where the thumb landed.
    EXPECT_EQ(slider.ScreenRect().Center(), Vector2(200, 300));
    // The second finger lands in the right half, where this layout brakes. The two fingers stay
    // independent: either can move or lift without changing what the other does.
    EXPECT_EQ(After(Down, {800, 100}, 2), Sample(-24, -64));
    EXPECT_EQ(After(Move, {450, 200}), Sample(64, -64));
    EXPECT_EQ(After(Up, {450, 200}), Sample(0, -64));
    EXPECT_EQ(brakeTouch, Vector2(800, 100));
    EXPECT_EQ(After(Up, {800, 100}, 2), Sample(0, 64));
    EXPECT_EQ(brakeTouch, std::nullopt);

    Settings.ThumbControlsSteerWithLeftThumb.SetValue(false);
    Settings.ThumbControlsFollowThumbHorizontally.SetValue(true);
    // The frame lets the exchanged layout take effect before a thumb lands at x 500, which now
    // lies in the steering half.
    Player.Step();
    After(Down, {500, 200});
    EXPECT_EQ(After(Move, {900, 200}), Sample(64, 64));
    // The centre was dragged along behind the thumb: at 900 it trails by the reach of 150, so 750
    // is now neutral and no longer far to the right of 500.
    EXPECT_EQ(After(Move, {750, 200}), Sample(0, 64));

    Touch.SetControlType("Buttons");
    Area.SetShown(false);
    EXPECT_EQ(Now(), Sample(0, 0));
}

TEST_F(ControlSchemeTest, TheThumbRectangleBrakesBelowItsThreshold) {
    Widget& rectangle = Part(Area);
    Choose<MobileInput_ThumbRect>(
        ControlType::Thumbrect,
        MobileInput_ThumbRect::Parts{rectangle, Part(rectangle), Part(rectangle), Part(rectangle)});
    EXPECT_EQ(Now(), Sample(0, 64));
    After(Down, {400, 300});
    EXPECT_EQ(After(Move, {325, 500}), Sample(-24, 64));
    // Here 45 pixels below the landing point still drive on, while 75 pixels below it, two steps
    // later, brake. The second finger in between changes nothing.
    EXPECT_EQ(After(Move, {900, 255}), Sample(64, 64));
    EXPECT_EQ(After(Down, {10, 10}, 2), Sample(64, 64));
    EXPECT_EQ(After(Move, {400, 225}), Sample(0, -64));
    EXPECT_EQ(After(Up, {400, 225}), Sample(0, 64));
}

TEST_F(ControlSchemeTest, TheThumbstickIsProportionalAndRestsInNeutral) {
    Choose<MobileInput_Thumbstick>(ControlType::Thumbstick,
                                   MobileInput_Thumbstick::Parts{Part(Area, 500), Part(Area, 100)});
    EXPECT_EQ(After(Down, {400, 300}), Sample(0, 0));
    // The sizes 500 and 100 leave (500 - 100) / 2 = 200 units of travel, which is 100 pixels. So
    // 50 and 25 pixels give 32 and 16.
    EXPECT_EQ(After(Move, {450, 325}), Sample(32, 16));
    // The pull of (-150, -200) is 250 pixels long and is cut to the full travel along its own
    // direction: (-0.6, -0.8) times 64 gives -38 and -51.
    EXPECT_EQ(After(Move, {250, 100}), Sample(-38, -51));
    EXPECT_EQ(After(Up, {250, 100}), Sample(0, 0));
}

TEST_F(ControlSchemeTest, TheCrouchingThumbstickTucksUnlessPulledDown) {
    Choose<MobileInput_ThumbstickAutoCrouch>(ControlType::ThumbstickAutoCrouch,
                                             MobileInput_Thumbstick::Parts{Part(Area, 500), Part(Area, 100)});
    After(Down, {400, 300});
    // Pushed up by a quarter, the stick gives full throttle instead of 16. Halfway down is
    // neutral, and only a full pull brakes fully.
    EXPECT_EQ(After(Move, {450, 325}), Sample(32, 64));
    EXPECT_EQ(After(Move, {400, 250}), Sample(0, 0));
    EXPECT_EQ(After(Move, {400, 0}), Sample(0, -64));
    EXPECT_EQ(After(Up, {400, 0}), Sample(0, 64));
}

TEST_F(ControlSchemeTest, TiltSteersBeyondItsDeadZoneAndATouchBrakes) {
    const auto& platform = static_cast<VirtualPlatform&>(App.GetWorld().Use<Platform>());
    Choose<MobileInput_TiltControls>(ControlType::TiltControls);
    EXPECT_TRUE(platform.IsKeptAwake);
    // Both values of the setting must lead to the same steering, so the same three tilts are
    // checked with each.
    for (const float halfSensitivity : {45.0f, 0.5f}) {
        Settings.TiltControlsSensitivity.SetValue(halfSensitivity);
        for (const auto& [tilt, steering] : {std::pair(0.025f, 0), std::pair(0.263f, 32), std::pair(-1.0f, -64)}) {
            Keys.SetAcceleration({tilt, 0, 0});
            EXPECT_EQ(Now(), Sample(steering, 64));
        }
    }
    // The last tilt is still in force, so the touch changes the throttle alone.
    EXPECT_EQ(After(Down, {400, 300}), Sample(-64, -64));
    // Hiding the area also switches off the scheme on it, which must let the screen sleep again.
    Area.SetShown(false);
    EXPECT_FALSE(platform.IsKeptAwake);
}

TEST_F(ControlSchemeTest, AToggleShowsAndStoresTheChoice) {
    auto& group = Area.Object().Add<ToggleGroup>();
    SceneObject& thumbTuning = Area.Object().CreateChild("Tuning");
    const auto add = [&](ControlType type, ControlTypeToggle::Parts parts) -> Toggle& {
        Toggle& toggle = Area.Object().CreateChild("Toggle").Add<Toggle>().SetGroup(group);
        toggle.Object().Add<ControlTypeToggle>(type, parts);
        return toggle;
    };
    Toggle& thumb = add(ControlType::ThumbControls, {.AdvancedTab = thumbTuning});
    Toggle& tilt = add(ControlType::TiltControls, {});
    Player.Step();
    // Nothing was chosen yet, so the toggle of the default type comes up switched on.
    EXPECT_TRUE(thumb.IsOn());

    tilt.SetOn(true);
    EXPECT_EQ(Store.GetString("ControlType"), "TiltControls");
    // Switching tilt on switches thumb off through the group, and the tab that belongs to thumb is
    // hidden with it.
    EXPECT_FALSE(thumbTuning.IsActive());
}

TEST(RaceControl, TheBrakeFingerWinsUntilItLifts) {
    RaceControl control;
    control.mAutoThrottle = true;
    control.BrakeFinger.RectMax = {100, 100};
    const auto throttleAfter = [&](PointerEvent touch) {
        control.UpdateTouch(touch, {200, 200});
        control.Update(nullptr);
        return control.mThrottle;
    };
    // A finger that only moves inside the rectangle does not brake; it has to go down there. Once
    // it has, it keeps braking even at x 150, beyond the edge at 100, until it ends.
    EXPECT_EQ(throttleAfter({1, Move, {50, 50}}), 1);
    EXPECT_EQ(throttleAfter({2, Down, {50, 50}}), -1);
    EXPECT_EQ(throttleAfter({2, Move, {150, 50}}), -1);
    control.FingerEnded(2);
    EXPECT_EQ(throttleAfter({3, Down, {150, 50}}), 1);
}

} // namespace
} // namespace vellora
