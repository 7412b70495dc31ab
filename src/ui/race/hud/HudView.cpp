/*
 * Builds the widgets of the race HUD and connects them to the scripts that drive them.
 * BuildHudView makes the screen and its IngameRaceHud, then hands that component references to the
 * parts it has to update. Instruments and warnings sit in holders of their own because they show
 * in fewer phases than the screen. A script that switches a plate on and off is added to an object
 * above the plate, so that hiding the plate does not switch off the script's own object.
 */
#include "presentation/audio/AudioEventEmitter.h"
#include "presentation/audio/Sounds.h"
#include "ui/common/Kit.h"
#include "ui/race/RaceScreens.h"
#include "ui/race/controls/ControlPanels.h"
#include "ui/race/hud/GatePreview.h"
#include "ui/race/hud/IngameRaceHud.h"
#include "ui/race/hud/RaceDisplays.h"
#include "ui/race/hud/SpeedLines.h"

namespace vellora {

using engine::BoxStyle;
using engine::Widget;

namespace {

/// The second line of displays, counted from the top of the screen.
constexpr float SecondLine = -(HudMargin + 104.0f + 12.0f);

void BuildSpeedLines(Widget& screen) {
    auto& lines = Parent(screen).Make<SpeedLines>("SpeedLines");
    PopIn(lines, 1.0f);
    screen.Object().Add<SpeedlinesScript>(lines.Object());
}

void BuildDifference(Widget& screen, IngameRaceHud& hud) {
    auto& plate = Plate(screen, "Difference");
    // SecondLine counts on the clock's plate, which BuildClock in RaceReadouts.cpp hangs at
    // HudMargin with a height of 104. The remaining 12 is the gap below it, so a change of the
    // clock's height has to be made in both places.
    plate.SetAnchor(Anchor::Top, {-Theme::Gap, SecondLine}).SetHeight(72.0f);
    SlideIn(plate, {0.0f, Theme::Loose});
    hud.intermediateTimeRect = plate;
    hud.intermediateTimeText = Figure(plate, "Value", 48.0f);
    // The emitter sits on the parent and not on the plate: the sound plays at every checkpoint
    // event, even without a ghost time, when the plate can be hidden.
    hud.intermediateTimeAudio = screen.Object().Add<AudioEventEmitter>(Sounds::Checkpoint);
    hud.sameCheckpointTime = Theme::Even;
    hud.slowerCheckpointTime = Theme::Bad;
    hud.fasterCheckpointTime = Theme::Good;
}

void BuildOpponent(Widget& screen) {
    auto& plate = Plate(screen, "Opponent");
    plate.SetAnchor(Anchor::TopLeft, {HudMargin, -(HudMargin + Theme::Touch + Theme::Gap)}).SetPadding({24.0f, 12.0f});
    // GhostInfoSetter deactivates the plate when there is no ghost and must keep running to bring
    // it back, so it belongs on the parent.
    auto& info = screen.Object().Add<GhostInfoSetter>();
    info.infoUi = plate.Object();
    Icon(plate, "ghost", Theme::IconSize, Theme::Glacier);
    auto& lines = Column(plate, 0.0f);
    info.nameText = Named("Name", Label(lines, {}, Theme::ChipText.Tinted(Theme::Muted)));
    // The nickname comes from the ghost's data and can have any length. The limit stops it from
    // stretching the plate.
    info.nameText->SetMaxWidth(320.0f);
    auto& result = Row(lines, Theme::Tight);
    info.timeText = Figure(result, "Result", 30.0f);
    Icon(result, "flag", 28.0f, Theme::Muted);
    info.missedFlagText = Figure(result, "Missed", 30.0f);
}

/// A marker that only shows a value: pointers pass through to the controls.
engine::Slider& ProgressMarker(Widget& track, std::string name, engine::Color color, float size, bool fills) {
    auto& slider = Parent(track).Make<engine::Slider>(std::move(name));
    slider.SetIgnoresPointers(true);
    // Without a fill, the null pointer goes to SetParts and the marker is only a dot.
    engine::Box* fill = fills ? &Panel(slider, {.Fill = color, .Radius = BoxStyle::Round}, "Fill") : nullptr;
    auto& dot = Panel(slider, {.Fill = color, .Radius = BoxStyle::Round, .BorderWidth = 3, .Border = Theme::Ice});
    return slider.SetParts(fill, dot.SetSize(size, size));
}

engine::SceneObject& BuildProgress(Widget& screen) {
    auto& plate = Plate(screen, "Progress");
    plate.SetAnchor(Anchor::Bottom, {0.0f, HudMargin}).SetSize(720.0f, 48.0f).SetPadding({28.0f, 0.0f});
    // The track takes what the row leaves over: 720 less 28 of padding on either side is 664,
    // shared with the flag icon and any spacing.
    auto& track = Panel(plate, {.Fill = Theme::Muted.WithAlpha(0.35f), .Radius = BoxStyle::Round}, "Track");
    track.SetHeight(8.0f).SetGrow();
    Icon(plate, "flag-checkered", Theme::SmallIconSize);
    auto& progress = plate.Object().Add<RaceProgressionScript>();
    // The ghost's dot is 32 wide and the player's 22, so the ghost's reaches 5 further on each
    // side when the two are level.
    progress.opponentProgressionSlider = ProgressMarker(track, "Ghost", Theme::Glacier, 32.0f, false);
    progress.playerProgressionSlider = ProgressMarker(track, "Player", Theme::Accent, 22.0f, true);
    return plate.Object();
}

void BuildWarning(Widget& screen) {
    auto& plate = Plate(screen, "OffPiste").SetColor(Theme::Bad);
    plate.SetAnchor(Anchor::Top, {0.0f, -300.0f}).SetHeight(80.0f);
    PopIn(plate, 1.3f);
    Icon(plate, "alert");
    Heading(plate, Text("Race: Outside Track"));
    screen.Object().Add<OutsideTrackWarningScript>(plate.Object());
}

void BuildMissedGateNotice(Widget& screen) {
    auto& plate = Plate(screen, "GateMissed").SetColor(Theme::Bad);
    // Under the checkpoint's difference, and clear of the course ahead.
    plate.SetAnchor(Anchor::Top, {0.0f, SecondLine - 72.0f - Theme::Gap}).SetHeight(64.0f);
    PopIn(plate, 1.4f);
    Icon(plate, "flag");
    Heading(plate, Text("Race: Gate Missed"));
    // The notice switches the plate off and on again for a repeated miss, which restarts the
    // pop-in. Its own object is the holder, so its OnDisable can clear the notice when the holder
    // is hidden.
    screen.Object().Add<MissedGateNotice>(plate.Object());
}

void BuildGatePreview(Widget& screen) {
    auto& holder = Stack(screen, "GatePreview").Stretch(HudMargin);
    const auto arrow = [&](const char* name, const char* glyph, engine::Vector2 side) -> auto& {
        auto& plate = Plate(holder, name).SetColor(Theme::Accent).SetPadding(Theme::Gap).SetAnchor(side);
        Icon(plate, glyph, 88.0f);
        return plate.Object();
    };
    // The left arrow is made in a statement of its own. As two arguments of one call, the arrows
    // could be created in either order, since C++ leaves that open.
    auto& left = arrow("GateLeft", "chevron-double-left", Anchor::Left);
    // GatePreview switches its own object off when the configuration does not ask for indicators.
    // On the holder, that takes both arrows along.
    holder.Object().Add<GatePreview>(left, arrow("GateRight", "chevron-double-right", Anchor::Right));
}

// Two switches act here independently: the player's setting turns the returned holder on and off,
// while BrakeIndicatorScript turns the plate inside it on and off with the brake. The plate is
// seen only when both agree.
engine::SceneObject& BuildBrakeIndicators(Widget& screen) {
    auto& holder = Stack(screen, "BrakeIndicators").Stretch();
    auto& plate = Plate(holder, "Braking").SetColor(Theme::Bad).SetPadding({Theme::Wide, Theme::Tight});
    // With a central pivot the offset places the middle of the plate. The gauge in
    // RaceReadouts.cpp is 216 wide and stands at HudMargin, so its middle is HudMargin + 108 from
    // the right edge, and the plate is centred below it.
    plate.SetAnchor(Anchor::TopRight, {-HudMargin - 108.0f, -292.0f}).SetPivot(Anchor::Center);
    Label(plate, Text("Controls: Brake"), Theme::ButtonText.Sized(26));
    holder.Object().Add<BrakeIndicatorScript>(plate.Object());
    BuildBrakeMarker(holder);
    return holder.Object();
}

} // namespace

void BuildHudView(engine::SceneObject& root) {
    using namespace Phases::Race;
    auto& screen = RaceScreen(root, "Hud", {RaceStarting, RaceCountdown, CoreLoop}, ScreenLayer::Hud);
    auto& hud = screen.Object().Add<IngameRaceHud>();
    BuildSpeedLines(screen);
    hud.controlTypePanels = BuildControlPanels(screen);

    // The skier is already under way during the countdown, when a running clock would only confuse.
    auto& instruments = Stack(screen, "Instruments");
    ShowDuring(instruments.Object(), {RaceCountdown, CoreLoop});
    PopIn(instruments, 1.06f);
    BuildDifference(instruments, hud);
    hud.readouts = BuildRaceReadouts(instruments);
    BuildOpponent(instruments);
    hud.tiltVisualizerHolder = BuildSteeringIndicator(instruments).SetAnchor(Anchor::Bottom, {0.0f, HudMargin + 60.0f});
    hud.progressionIndicatorHolder = BuildProgress(instruments);

    // Built on the screen and not on the instruments, so it is not held back until the countdown.
    hud.brakeIndicatorHolder = BuildBrakeIndicators(screen);
    // The countdown stands in the same place.
    auto& warnings = Stack(screen, "Warnings");
    ShowDuring(warnings.Object(), {CoreLoop});
    BuildWarning(warnings);
    BuildMissedGateNotice(warnings);
    BuildGatePreview(screen);
}

} // namespace vellora
