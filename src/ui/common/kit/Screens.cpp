/*
 * Builds whole screens: canvases bound to game phases, their intro and outro animations, and the
 * two standard layouts, a menu page and a pop-up card. A screen is an overlay to which a phase
 * binding and a screen-view report are added; the layouts then fill a canvas and hand back
 * references to the parts that callers fill. Animated widgets each carry a `Transition`, and when
 * the phase binding asks for the outro, all those found in the screen are played together.
 */
#include "ui/common/kit/Screens.h"

#include "framework/Systems.h"
#include "services/analytics/AllEvents.h"
#include "services/analytics/Trigger.h"
#include "ui/common/kit/Buttons.h"
#include "ui/common/kit/Containers.h"
#include "ui/common/kit/Texts.h"

namespace vellora {

using engine::Transition;
using engine::Widget;

namespace {

constexpr float ScrimHeight = 280.0f;

/// Fires its trigger whenever its screen comes into view, but not at the enable that every object gets at load.
class FireWhenShown final : public engine::Component {
public:
    explicit FireWhenShown(const Analytics::Trigger& trigger) : trigger(trigger) {}

private:
    void OnEnable() override {
        // Tests the reference first, then whether the object is active in the current phase, which
        // filters out the enable at load.
        if (trigger && ActiveInPhase::IsActiveInCurrentPhase(Object())) {
            trigger->Fire();
        }
    }

    engine::Ref<const Analytics::Trigger> trigger;
};

// `hidden` describes the widget while out of view: the intro starts from it and the outro returns
// to it.
Transition& Animate(Widget& widget, const engine::Motion& hidden, float delaySeconds) {
    return widget.Object().Add<Transition>(
        Transition::Settings{hidden, Theme::IntroSeconds, Theme::OutroSeconds, delaySeconds});
}

void PlayOutros(const engine::SceneObject& screen) {
    for (Transition* transition : screen.GetAllInChildren<Transition>()) {
        transition->PlayOutro();
    }
}

/// The orange stroke that leans against every title.
engine::Label& MarkedTitle(Parent row, LocalizedString text, float size) {
    // The mark is 0.8 of the text size high, so the 52 of a pop-up's title gives 41.6.
    Panel(row, {.Fill = Theme::Accent, .Radius = 3, .Slant = Theme::Slant}, "Mark").SetSize(12.0f, size * 0.8f);
    return Title(row, std::move(text)).SetStyle(Theme::TitleText.Sized(size));
}

} // namespace

engine::Canvas& Overlay(Parent parent, std::string name, ScreenLayer layer) {
    // The layer's position in the enum becomes the canvas's order, so `Menu` is 2. Reordering the
    // enum changes what covers what.
    auto& canvas = parent.Make<engine::Canvas>(std::move(name), static_cast<int>(layer));
    Animate(canvas, {.Opacity = 0.0f}, 0.0f);
    return canvas;
}

engine::Canvas& Screen(Parent parent, std::string name, ActiveDuring phases, ScreenLayer layer) {
    auto& canvas = Overlay(parent, std::move(name), layer);
    auto& shown = ShowDuring(canvas.Object(), std::move(phases));
    // The same duration that `Animate` gives each transition; if the two differed, the phase could
    // change before the outros end or wait after them.
    shown.OutroAnimationDurationSeconds = Theme::OutroSeconds;
    shown.OnPlayOutroAnimation.Subscribe([&canvas] { PlayOutros(canvas.Object()); }).Detach();
    // `name` has been moved from by now, so the name is read back from the object.
    const auto& report = canvas.Object().Add<Analytics::Trigger>(
        Analytics::Trigger::EventLink{.EventId = AllEvents::ScreenView.Id, .StringValue = canvas.Object().Name()});
    canvas.Object().Add<FireWhenShown>(report);
    return canvas;
}

Transition& SlideIn(Widget& widget, engine::Vector2 offset, float delaySeconds) {
    return Animate(widget, {.Offset = offset, .Opacity = 0.0f}, delaySeconds);
}

Transition& PopIn(Widget& widget, float scale, float delaySeconds) {
    return Animate(widget, {.Scale = scale, .Opacity = 0.0f}, delaySeconds);
}

engine::Box& Dimmer(Parent parent) {
    auto& dimmer = Panel(parent, Theme::DimmerBox, "Dimmer");
    dimmer.Stretch().SetBlocksPointers(true);
    return dimmer;
}

MenuPage Page(engine::Canvas& screen, LocalizedString title, Backdrop backdrop) {
    if (backdrop == Backdrop::Dimmed) {
        // Replaces the dimmer's whole style, but it still stretches and blocks pointers.
        Dimmer(screen).Style = Theme::BackdropBox;
    } else {
        auto& scrim = Panel(screen, Theme::ScrimBox, "Scrim");
        scrim.SetAnchors(Anchor::TopLeft, Anchor::TopRight).SetPivot(Anchor::Top).SetHeight(ScrimHeight);
    }
    auto& page = Named("Page", Column(screen, Theme::Wide)).SetPadding(Theme::ScreenMargin);

    auto& bar = Named("TitleBar", Row(page, Theme::Wide));
    SlideIn(bar, {-Theme::Loose, 0.0f});
    auto& back = BackButton(bar);
    auto& heading = MarkedTitle(bar, std::move(title), Theme::TitleText.Size);
    // The growing heading pushes the corner row to the right end of the bar.
    heading.SetGrow();
    auto& corner = Named("Corner", Row(bar));

    auto& body = Named("Body", Row(page, Theme::Loose)).SetAlignment(Align::Center, Align::Stretch).SetGrow();
    SlideIn(body, {0.0f, -Theme::Loose});
    auto& footer = Named("Footer", Row(page, Theme::Wide)).SetAlignment(Align::End, Align::Center);
    SlideIn(footer, {Theme::Loose, 0.0f}, 0.05f);
    // Filled by position: corner, body and footer have the same type in `MenuPage`, so swapping
    // them would still compile.
    return {back, heading, corner, body, footer};
}

PopUpCard PopUp(engine::Canvas& screen, LocalizedString title, float width) {
    Dimmer(screen);
    screen.SetPadding(Theme::ScreenMargin);
    auto& card = Card(screen);
    card.SetWidth(width).SetAlign(Align::Center).SetPadding(56.0f).SetSpacing(32.0f);
    // Makes the card opaque at both ends of its gradient. This relies on `Card` having set a
    // `FadeTo`.
    card.Style.Fill.A = card.Style.FadeTo->A = 1.0f;
    PopIn(card);

    auto& heading = MarkedTitle(Row(card, Theme::Wide), std::move(title), 52.0f);
    auto& body = Named("Body", Column(card, Theme::Wide)).SetGrow();
    auto& buttons = Named("Buttons", Row(card, Theme::Wide)).SetAlignment(Align::End, Align::Center);
    return {card, heading, body, buttons};
}

std::function<void()> GoTo(GamePhase phase) {
    // The phase is captured by value, and `Systems` is looked up at the click, not while the
    // screen is built.
    return [phase] { Systems::Get().SetGamePhase(phase); };
}

} // namespace vellora
