#include "ui/race/controls/ControlPanels.h"

#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "race/controls/MobileInput_ThumbControls.h"
#include "race/controls/MobileInput_ThumbRect.h"
#include "race/controls/MobileInput_Thumbstick.h"
#include "race/controls/MobileInput_TiltControls.h"
#include "ui/common/Kit.h"
#include "ui/race/controls/ControlWidgets.h"

namespace vellora {

using engine::BoxStyle;
using engine::Widget;

namespace {

constexpr float KnobSize = 104.0f;
constexpr BoxStyle BaseBox{.Fill = Theme::Dusk.WithAlpha(0.35f),
                           .Radius = BoxStyle::Round,
                           .BorderWidth = 3,
                           .Border = Theme::Ice.WithAlpha(0.7f)};
constexpr BoxStyle KnobBox{.Fill = Theme::Ice,
                           .Radius = BoxStyle::Round,
                           .BorderWidth = 8,
                           .Border = Theme::Accent,
                           .HaloWidth = 16,
                           .Halo = Theme::Night.WithAlpha(0.4f)};

/// Colours a steering button while its control is applied.
class LightWhileApplied : public engine::Component {
    void OnFrame() override {
        const bool isApplied = Object().Get<MobileInputButton>()->IsApplied();
        Object().Get<engine::Box>()->SetColor(isApplied ? Theme::Accent : Theme::Dusk.WithAlpha(0.7f));
    }
};

Widget& SchemePanel(Parent parent, ControlType type) {
    return Stack(parent, std::string(GetControlTypeName(type))).Stretch();
}

Widget& Knob(Parent parent) {
    return Panel(parent, KnobBox, "Knob").SetSize(KnobSize, KnobSize);
}

void SteeringButton(Widget& row, ButtonControl control, const std::string& name, const std::string& direction) {
    const bool namesKeys = NamesKeys(row);
    auto& pad = Panel(row, Theme::PlateBox, name);
    pad.SetLayout({engine::Flow::Column, Theme::Tight, Theme::Tight, Align::Center, Align::Center});
    if (namesKeys) {
        KeyCap(pad.SetSize(144.0f, 120.0f), {}, "arrow-" + direction + "-bold");
    } else {
        Icon(pad.SetSize(208.0f, 192.0f), "chevron-" + direction, 104.0f);
    }
    Caption(pad, Text("Controls: " + name)).SetColor(Theme::Ice);
    pad.Object().Add<MobileInputButton>(control);
    pad.Object().Add<LightWhileApplied>();
}

Widget& BuildButtons(Parent parent) {
    auto& panel = SchemePanel(parent, ControlType::Buttons);
    auto& steering = Row(panel).SetAnchor(Anchor::BottomLeft, {HudMargin + Theme::Tight, HudMargin});
    SteeringButton(steering, ButtonControl::Left, "Left", "left");
    SteeringButton(steering, ButtonControl::Right, "Right", "right");
    auto& speed = Row(panel).SetAnchor(Anchor::BottomRight, {-HudMargin - Theme::Tight, HudMargin});
    SteeringButton(speed, ButtonControl::Brake, "Brake", "down");
    SteeringButton(speed, ButtonControl::Accel, "Tuck", "up");
    return panel;
}

template <typename Scheme>
Widget& BuildThumbstick(Parent parent, ControlType type) {
    auto& panel = SchemePanel(parent, type);
    auto& base = Panel(panel, BaseBox, "Base").SetSize(400.0f, 400.0f);
    panel.Object().Add<Scheme>(MobileInput_Thumbstick::Parts{base, Knob(panel)});
    return panel;
}

/// Half the screen, with a faint reminder of what a thumb does there.
void ThumbZone(Widget& layout, ThumbInputZone::ZoneType type, bool isLeft) {
    const bool steers = type == ThumbInputZone::ZoneType::Steering;
    auto& zone = Stack(layout, steers ? "SteeringZone" : "BrakingZone");
    zone.SetAnchors({isLeft ? 0.0f : 0.5f, 0.0f}, {isLeft ? 0.5f : 1.0f, 1.0f});
    zone.Object().Add<ThumbInputZone>(type);

    auto& hint = Plate(zone, "Hint").SetColor(Theme::Dusk.WithAlpha(0.6f)).SetHeight(64.0f);
    hint.SetAnchor(isLeft ? Anchor::BottomLeft : Anchor::BottomRight, {isLeft ? HudMargin : -HudMargin, HudMargin});
    Icon(hint, steers ? "swap-horizontal" : "chevron-double-down", Theme::SmallIconSize);
    Caption(hint, Text(steers ? "Controls: Steer" : "Controls: Brake")).SetColor(Theme::Ice);
}

Widget& ThumbLayout(Widget& panel, bool steersWithLeft) {
    auto& layout = Stack(panel, steersWithLeft ? "LeftSteering" : "RightSteering");
    ThumbZone(layout, ThumbInputZone::ZoneType::Steering, steersWithLeft);
    ThumbZone(layout, ThumbInputZone::ZoneType::Braking, !steersWithLeft);
    return layout;
}

Widget& BuildThumbControls(Parent parent) {
    auto& panel = SchemePanel(parent, ControlType::ThumbControls);
    MobileInput_ThumbControls::Parts parts{ThumbLayout(panel, true), ThumbLayout(panel, false), panel};
    auto& slider = Stack(panel, "Slider");
    parts.ThumbSlider = slider;
    parts.ThumbSliderBar = Panel(slider, BaseBox, "Bar").SetHeight(64.0f);
    parts.ThumbSliderDeadzone = Panel(slider, {.Fill = Theme::Ice.WithAlpha(0.35f), .Radius = 8}).SetHeight(48.0f);
    parts.ThumbSliderKnob = Knob(slider);
    panel.Object().Add<MobileInput_ThumbControls>(std::move(parts));
    return panel;
}

Widget& BuildTilt(Parent parent) {
    auto& panel = SchemePanel(parent, ControlType::TiltControls);
    auto& hint = Plate(panel, "Hint").SetColor(Theme::Dusk.WithAlpha(0.6f)).SetHeight(64.0f);
    hint.SetAnchor(Anchor::BottomRight, {-HudMargin, HudMargin});
    Caption(hint, Text("Controls: Touch To Brake")).SetColor(Theme::Ice);
    panel.Object().Add<MobileInput_TiltControls>(panel);
    return panel;
}

} // namespace

std::vector<ControlTypePanel> BuildControlPanels(Parent parent) {
    using enum ControlType;
    std::vector<ControlTypePanel> panels{
        {BuildButtons(parent), Buttons},
        {BuildThumbstick<MobileInput_Thumbstick>(parent, Thumbstick), Thumbstick},
        {BuildThumbstick<MobileInput_ThumbstickAutoCrouch>(parent, ThumbstickAutoCrouch), ThumbstickAutoCrouch},
        {BuildThumbRect(parent), Thumbrect},
        {BuildTilt(parent), TiltControls},
        {BuildThumbControls(parent), ThumbControls}};
    for (const ControlTypePanel& entry : panels) {
        entry.panel->SetShown(false);
    }
    return panels;
}

Widget& BuildThumbRect(Parent parent, bool isPreview) {
    auto& panel = SchemePanel(parent, ControlType::Thumbrect).SetIgnoresPointers(isPreview);
    BoxStyle frame = BaseBox;
    frame.Radius = Theme::Radius;
    frame.FadeTo = Theme::Bad.WithAlpha(0.08f);
    auto& rectangle = Panel(panel, frame, "Rectangle").SetAnchor(Anchor::Center).SetPivot(Anchor::Top);
    const auto band = [&](const char* name) -> Widget& {
        return Panel(rectangle, {.Fill = Theme::Ice.WithAlpha(0.22f)}, name).Stretch().SetPivot(Anchor::Top);
    };
    const MobileInput_ThumbRect::Parts parts{rectangle, band("Tuck"), band("DeadZone"),
                                             Knob(rectangle).SetAnchor(Anchor::Top).SetPivot(Anchor::Center), panel};
    panel.Object().Add<MobileInput_ThumbRect>(parts, isPreview);
    return panel;
}

Widget& BuildSteeringIndicator(Parent parent) {
    auto& row = Named("Steering", Row(parent, Theme::Tight)).SetSize(400.0f, 8.0f);
    const auto side = [&](engine::FillOrigin origin) {
        auto& track = Panel(row, {.Fill = Theme::Dusk.WithAlpha(0.16f), .Radius = BoxStyle::Round});
        track.SetGrow().SetAlign(Align::Stretch);
        auto& fill = Panel(track, {.Fill = Theme::Navy, .Radius = BoxStyle::Round}, "Fill").SetFillOrigin(origin);
        auto& glow = Panel(track, {.Fill = Theme::Accent, .Radius = BoxStyle::Round}, "FullLock");
        return std::pair(engine::Ref(fill), engine::Ref(glow));
    };
    auto& indicator = row.Object().Add<TiltVisualizerScript>();
    std::tie(indicator.leftImage, indicator.leftImageGradient) = side(engine::FillOrigin::Right);
    std::tie(indicator.rightImage, indicator.rightImageGradient) = side(engine::FillOrigin::Left);
    return row;
}

void BuildBrakeMarker(Parent parent) {
    const BoxStyle ring{
        .Fill = Theme::Bad.WithAlpha(0.3f), .Radius = BoxStyle::Round, .BorderWidth = 8, .Border = Theme::Bad};
    Panel(parent, ring, "BrakeMarker").SetSize(184.0f, 184.0f).Object().Add<BrakeIndicator>();
}

std::vector<RaceKey> RaceKeys() {
    return {{Text("Controls: Steer"), {"left", "right"}},  {Text("Controls: Tuck"), {"up"}},
            {Text("Controls: Brake"), {"down"}},           {Text("Controls: Jump"), {}, Text("Controls: Space")},
            {Text("Controls: Camera"), {}, Verbatim("C")}, {Text("Pause: Restart"), {}, Verbatim("R")}};
}

void BuildKeyCaps(Parent row, const RaceKey& key) {
    for (const std::string& direction : key.Arrows) {
        KeyCap(row, {}, "arrow-" + direction + "-bold");
    }
    if (!key.Name.IsEmpty()) {
        KeyCap(row, key.Name);
    }
}

Widget& BuildKeyLegend(Parent parent) {
    auto& plate = Plate(parent, "Keys").SetSpacing(32.0f).SetShown(NamesKeys(parent));
    for (const RaceKey& key : RaceKeys()) {
        auto& row = Row(plate, Theme::Tight);
        BuildKeyCaps(row, key);
        Caption(row, key.Meaning).SetColor(Theme::Ice).SetPadding({4.0f, 0.0f});
    }
    return plate;
}

bool NamesKeys(Parent parent) {
    return !parent.Object().GetWorld().Use<engine::Platform>().HasTouchScreen();
}

} // namespace vellora
