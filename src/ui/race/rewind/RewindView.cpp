/*
 * Builds the rewind screen as widgets around one RewindMenuHandler, which is added first so that
 * the builders can hook it up. Input reaches it through button clicks and through the hold
 * button's PressDetector, which a pointer or the Space key can press. The other way, the handler's
 * start and stop events show and hide the look of running time, and the references stored in it
 * give it the buttons, the fill of the time bar, the readouts and the tutorial.
 */
#include "engine/widgets/WidgetSystem.h"
#include "presentation/audio/AudioEventEmitter.h"
#include "presentation/audio/Sounds.h"
#include "presentation/effects/looks/RaceEffects.h"
#include "ui/common/Kit.h"
#include "ui/common/components/SmallComponents.h"
#include "ui/race/RaceScreens.h"
#include "ui/race/controls/ControlPanels.h"
#include "ui/race/rewind/RewindMenuHandler.h"

namespace vellora {

using engine::Key;
using engine::Widget;

namespace {

constexpr float WashHeight = 360.0f;

/// Holds its object's press detector down with a key, whenever a pointer could.
class HoldWithKey : public engine::Component {
public:
    explicit HoldWithKey(Key holdingKey) : key(holdingKey) {}

private:
    void OnDisable() override { isHolding = false; }

    void OnFrame() override {
        const auto& input = Use<engine::Input>();
        const auto& widget = *Object().Get<Widget>();
        // Only the frame of the press can start a hold. A key that went down while the button was
        // covered or not interactable does nothing, even if it is still held when the button
        // becomes usable.
        if (input.WasPressed(key) && widget.IsInteractable() && Use<engine::WidgetSystem>().IsReachable(widget)) {
            isHolding = true;
            Object().Get<PressDetector>()->OnPointerDown({});
        } else if (!input.IsHeld(key) && std::exchange(isHolding, false)) {
            // Sent once for each hold begun by the key, because the exchange clears the flag. A
            // pointer's own press leaves the flag false, so the idle key does not cut it short.
            Object().Get<PressDetector>()->OnPointerUp({});
        }
    }

    Key key;
    bool isHolding = false;
};

void NameKey(Widget& button, LocalizedString text, std::string icon = {}) {
    if (NamesKeys(button)) {
        KeyCap(button, std::move(text), std::move(icon));
    }
}

/// A cold wash from the top and the bottom, a sign and a sound, for as long as time runs backwards.
void BuildRewindingLook(Widget& screen, RewindMenuHandler& rewind) {
    auto& look = Stack(screen, "Rewinding").Stretch();
    PopIn(look, 1.0f);
    // 35% of the way from Dusk to Glacier. Both panels fade between this and the same colour at
    // zero alpha, so only the opacity changes towards the middle.
    const engine::Color wash = engine::Lerp(Theme::Dusk, Theme::Glacier, 0.35f).WithAlpha(0.6f);
    Panel(look, {.Fill = wash, .FadeTo = wash.WithAlpha(0.0f)})
        .SetAnchors(Anchor::TopLeft, Anchor::TopRight)
        .SetPivot(Anchor::Top)
        .SetHeight(WashHeight);
    Panel(look, {.Fill = wash.WithAlpha(0.0f), .FadeTo = wash})
        .SetAnchors(Anchor::BottomLeft, Anchor::BottomRight)
        .SetPivot(Anchor::Bottom)
        .SetHeight(WashHeight);
    auto& sign = Plate(look).SetColor(Theme::Glacier).SetAnchor(Anchor::Top, {-Theme::Gap, -156.0f}).SetHeight(72.0f);
    Icon(sign, "rewind", Theme::IconSize, Theme::Navy);
    Heading(sign, Text("Rewind: Running")).SetColor(Theme::Navy);
    look.Object().Add<AudioEventEmitter>(Sounds::Rewind).playOnEnable = true;

    // Hidden once it is built; from then on it follows the two events. Their lambdas hold a plain
    // reference, which relies on the look living as long as the handler on the same screen.
    look.SetShown(false);
    rewind.OnRewindStart.Subscribe([&look] { look.SetShown(true); }).Detach();
    rewind.OnRewindStop.Subscribe([&look] { look.SetShown(false); }).Detach();
}

void BuildHoldButton(Widget& row, RewindMenuHandler& rewind) {
    auto& button = Button(row, "HoldRewind", Text("Rewind: Hold"), "rewind");
    NameKey(button, Text("Controls: Space"));
    auto& presses = button.Object().Add<PressDetector>();
    presses.PointerDown.Subscribe([&rewind](const auto&) { rewind.RewindPressed(); }).Detach();
    presses.PointerUp.Subscribe([&rewind](const auto&) { rewind.RewindReleased(); }).Detach();
    // Must share the object with a Widget and a PressDetector, as it fetches both without a null
    // check.
    button.Object().Add<HoldWithKey>(Key::Space);
    rewind.rewindButton = button;
}

void BuildWaysOut(Widget& screen, RewindMenuHandler& rewind) {
    auto& column = Column(screen).SetAlignment(Align::Start, Align::Start);
    column.SetAnchor(Anchor::TopLeft, {HudMargin, -(HudMargin + Theme::Touch + Theme::Loose)});
    SlideIn(column, {-2 * Theme::Loose, 0.0f});
    auto& respawn = Button(column, "Respawn", Text("Rewind: Respawn"), "map-marker");
    NameKey(respawn.OnClick(rewind, &RewindMenuHandler::ManualRespawn).AddHotkey(Key::Backspace), {}, "backspace");
    Button(column, "Restart", Text("Pause: Restart"), "replay").OnClick(rewind, &RewindMenuHandler::RestartRace);
}

/// The bar of the time that is left, with the buttons above it.
void BuildRewindBar(Widget& screen, RewindMenuHandler& rewind) {
    auto& dock = Column(screen, Theme::Wide).SetAnchors(Anchor::BottomLeft, Anchor::BottomRight, {96.0f, 0.0f});
    dock.SetPivot(Anchor::Bottom).SetPosition({0.0f, HudMargin + Theme::Tight});
    SlideIn(dock, {0.0f, -2 * Theme::Loose});

    auto& buttons = Row(dock).SetHeight(Theme::PrimaryHeight);
    BuildHoldButton(buttons, rewind);
    auto& resume = PrimaryButton(buttons, "Continue", Text("Common: Continue"));
    NameKey(resume.OnClick(rewind, &RewindMenuHandler::ContinueClicked), {}, "keyboard-return");
    resume.SetAnchor(Anchor::Right).SetPivot({0.6f, 0.5f});
    rewind.continueButton = resume;

    auto& track = Panel(dock, {.Fill = Theme::PlateBox.Fill, .Radius = engine::BoxStyle::Round}, "TimeLeft");
    track.SetHeight(32.0f).SetPadding(6.0f);
    // The track's inside is 32 - 2 * 6 = 20 high, so a radius of 10 gives the fill fully round
    // ends. A change to the height or the padding needs a new radius.
    rewind.rewindProgressImage =
        Panel(track, {.Fill = Theme::Glacier, .FadeTo = Theme::Ice, .FadesSideways = true, .Radius = 10}, "Fill");
}

/// The card stands in the left third, below the ways out: clear of the skier in the middle of the picture and of the
/// piste ahead of him.
engine::Transition& TutorialPage(Widget& overlay, const std::string& name, const char* icon) {
    auto& card = Named(name, Card(overlay));
    card.SetWidth(656.0f).SetAnchor({0.21f, 0.43f}).SetPivot(Anchor::Center).SetPadding(48.0f).SetShown(false);
    auto& title = Row(card, Theme::Wide);
    Icon(title, icon, 72.0f, Theme::Glacier);
    // The name is part of the text keys: "Crash" looks up "Rewind Tutorial: Crash Title" here and
    // "Rewind Tutorial: Crash" below, so renaming a page needs new texts.
    Heading(title, Text("Rewind Tutorial: " + name + " Title"));
    Body(card, Text("Rewind Tutorial: " + name));
    Caption(card, Text(NamesKeys(card) ? "Rewind Tutorial: Any Key" : "Rewind Tutorial: Tap")).SetTextAlign(Align::End);
    // The transition sits on the card, so the tutorial can slide the page out and then switch off
    // the same object.
    return SlideIn(card, {2 * Theme::Loose, 0.0f}, Theme::OutroSeconds);
}

RewindTutorialScreen& BuildTutorial(Widget& screen) {
    auto& overlay = Overlay(screen, "RewindTutorial", ScreenLayer::Tutorial).SetShown(false);
    Dimmer(overlay).Style.Fill.A = 0.35f;
    auto& tutorial = overlay.Object().Add<RewindTutorialScreen>();
    // The order here is the order of reading: a press on Crash leads to Limit, and a press on
    // Limit ends the explanation.
    tutorial.rewindExplanationScreens = {TutorialPage(overlay, "Crash", "rewind"),
                                         TutorialPage(overlay, "Limit", "timer-sand")};
    tutorial.continueExplanationScreens = {TutorialPage(overlay, "Resume", "play")};
    return tutorial;
}

} // namespace

void BuildRewindView(engine::SceneObject& root) {
    auto& screen = RaceScreen(root, "Rewind", {Phases::Race::Rewind}, ScreenLayer::Hud);
    auto& rewind = screen.Object().Add<RewindMenuHandler>();
    // Quickly out of the fall, and then slowly enough to pick a moment.
    rewind.rewindCurve = engine::Curve({{0.0f, 0.0f, 1.8f, 1.8f}, {1.0f, 1.0f, 0.5f, 0.5f}});
    rewind.trailTemplate = BuildRewindTrail;
    BuildRewindingLook(screen, rewind);
    rewind.readouts = BuildRaceReadouts(screen);
    BuildWaysOut(screen, rewind);
    BuildRewindBar(screen, rewind);
    rewind.tutorialScreen = BuildTutorial(screen);
}

} // namespace vellora
