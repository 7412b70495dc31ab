/*
 * Builds the pages that teach one riding lesson, one page for each way of steering. Each page
 * pairs a moving demonstration with a card of words, on opposite halves of the screen, and the
 * lesson and the scheme together decide the sides, the gesture and the text keys. All four pages
 * are built hidden and handed to a TutorialInputScreenSwitcher. They share the stop, whose
 * listening state fades in the prompt on each card.
 */
#include "ui/tutorial/LessonPages.h"

#include "ui/common/Kit.h"
#include "ui/tutorial/TutorialInputScreenSwitcher.h"
#include "ui/tutorial/TutorialParts.h"
#include "ui/tutorial/TutorialTriggerEventsController.h"

#include <numbers>

namespace vellora {
namespace {

using engine::BoxStyle;
using engine::Widget;

enum class Scheme { Keys, Tilt, ThumbLeft, ThumbRight };

// NameOf indexes its table with the lesson's number, so the lessons must run from 0 to 2 in the
// order Steer, Brake, Tuck.
constexpr int LessonCount = 3;
constexpr float FingerSize = 136.0f;
constexpr BoxStyle FingerBox{.Fill = Theme::Ice,
                             .Radius = BoxStyle::Round,
                             .BorderWidth = 10,
                             .Border = Theme::Accent,
                             .HaloWidth = 40,
                             .Halo = Theme::Accent.WithAlpha(0.5f)};

/// Hands a slow wave from -1 to 1 to whatever demonstrates a gesture. It runs while the game stands still.
class Gesture final : public engine::Component {
public:
    explicit Gesture(std::function<void(float)> pose) : apply(std::move(pose)) {}

private:
    static constexpr float PeriodSeconds = 2.2f;

    void OnFrame() override {
        // The cycle stays below 1, so precision does not suffer however long the page is open.
        // After 0.55 of the 2.2 seconds it stands at 0.25, where the sine peaks at 1.
        cycle = std::fmod(cycle + GetTime().RealDelta / PeriodSeconds, 1.0f);
        apply(std::sin(2 * std::numbers::pi_v<float> * cycle));
    }

    std::function<void(float)> apply;
    float cycle = 0.0f;
};

/// Fades its widget in once the stop takes an answer, so that nobody is asked to try in vain.
class ShowWhileListening final : public engine::Component {
public:
    explicit ShowWhileListening(TutorialTriggerEventsController& asking) : stop(asking) {}

private:
    void OnFrame() override {
        auto& widget = *Object().Get<Widget>();
        // The share of a full fade that this frame covers, so going from 0 to 1 takes OutroSeconds
        // at any frame rate.
        const float step = GetTime().RealDelta / Theme::OutroSeconds;
        widget.SetOpacity(engine::MoveTowards(widget.Opacity(), stop->IsListening() ? 1.0f : 0.0f, step));
    }

    engine::Ref<TutorialTriggerEventsController> stop;
};

void Pulse(Widget& widget) {
    // The scale swings between 0.9 and 1.1. The widget is held by reference, which works because
    // the gesture lives on the widget's own object.
    widget.Object().Add<Gesture>([&widget](float wave) { widget.SetScale(engine::Vector2(1.0f + 0.1f * wave)); });
}

void ArrowKey(Widget& row, const std::string& direction, bool isTaught, float beat = 1.0f) {
    const BoxStyle idle{.Fill = Theme::Dusk.WithAlpha(0.8f), .Radius = 24, .BorderWidth = 3, .Border = Theme::Line};
    const BoxStyle lit{.Fill = Theme::Ice, .FadeTo = Theme::Silver, .Radius = 24, .HaloWidth = 32};
    auto& key = Panel(row, isTaught ? lit : idle, "Key");
    Icon(key.SetSize(136.0f, 136.0f), "arrow-" + direction + "-bold", 88.0f, isTaught ? Theme::Navy : Theme::Even);
    if (isTaught) {
        key.Object().Add<Gesture>([&key, beat](float wave) {
            // The key is down for one half of the wave and up for the other. Multiplying by 3
            // makes the press quick: it is complete once the wave reaches a third. A beat of -1
            // picks the opposite half.
            const float press = std::clamp(3.0f * beat * wave, 0.0f, 1.0f);
            key.SetScale(engine::Vector2(1.0f - 0.06f * press));
            key.Style.Fill = engine::Lerp(Theme::Ice, Theme::PrimaryBox.Fill, press);
            key.Style.FadeTo = engine::Lerp(Theme::Silver, Theme::Accent, press);
            key.Style.Halo = Theme::Accent.WithAlpha(0.5f * press);
        });
    }
}

void DemonstrateKeys(Widget& place, Lesson lesson) {
    auto& keys = Column(place).SetAlignment(Align::Center, Align::Center);
    ArrowKey(keys, "up", lesson == Lesson::Tuck);
    auto& row = Row(keys);
    // The opposite beat makes left and right take turns, as in real steering.
    ArrowKey(row, "left", lesson == Lesson::Steer, -1.0f);
    // All four arrows are drawn in each lesson so that the layout is recognisable, but only the
    // taught ones light up and move.
    ArrowKey(row, "down", lesson == Lesson::Brake);
    ArrowKey(row, "right", lesson == Lesson::Steer);
}

Widget& FingerTip(Widget& place, const char* glyph) {
    auto& finger = Panel(place, FingerBox, "Finger").SetSize(FingerSize, FingerSize);
    Icon(finger, glyph, 72.0f, Theme::Navy);
    return finger;
}

void DemonstrateSlide(Widget& place) {
    const BoxStyle rail{.Fill = Theme::Dusk.WithAlpha(0.7f),
                        .Radius = BoxStyle::Round,
                        .BorderWidth = 3,
                        .Border = Theme::Ice.WithAlpha(0.7f)};
    auto& bar = Panel(place, rail, "Rail").SetSize(560.0f, 88.0f);
    Icon(bar, "chevron-left", 72.0f).SetAnchor(Anchor::Left, {Theme::Tight, 0.0f});
    Icon(bar, "chevron-right", 72.0f).SetAnchor(Anchor::Right, {-Theme::Tight, 0.0f});
    auto& finger = FingerTip(place, "cursor-pointer");
    // The finger moves 144 to either side. With half its own size, 68, it reaches 212 of the
    // rail's half length of 280 and so stays on the rail.
    finger.Object().Add<Gesture>([&finger](float wave) { finger.SetPosition({144.0f * wave, 0.0f}); });
}

void DemonstrateTilt(Widget& place) {
    const BoxStyle body{.Fill = Theme::Navy, .Radius = 40, .BorderWidth = 12, .Border = Theme::Ice};
    auto& phone = Panel(place, body, "Phone").SetSize(440.0f, 224.0f);
    Icon(phone, "swap-horizontal", 120.0f, Theme::Accent);
    phone.Object().Add<Gesture>([&phone](float wave) { phone.SetRotation(-20.0f * wave); });
}

void Demonstrate(Widget& place, Lesson lesson, Scheme scheme) {
    if (scheme == Scheme::Keys) {
        // Keys come first because they have a demonstration for every lesson. After that, braking
        // and tucking look the same in all touch schemes, and only steering differs between tilt
        // and thumb.
        DemonstrateKeys(place, lesson);
    } else if (lesson != Lesson::Steer) {
        Pulse(FingerTip(place, lesson == Lesson::Brake ? "cursor-pointer" : "speedometer"));
    } else if (scheme == Scheme::Tilt) {
        DemonstrateTilt(place);
    } else {
        DemonstrateSlide(place);
    }
}

/// Whether the lesson's control lies in the left half of the screen.
bool IsPractisedOnLeft(Lesson lesson, Scheme scheme) {
    // Steering lies left and the other controls right, and ThumbRight swaps them. Steer with
    // ThumbLeft gives true != false, so left; Brake with ThumbRight gives false != true, so left
    // as well.
    return (lesson == Lesson::Steer) != (scheme == Scheme::ThumbRight);
}

LocalizedString Instruction(Lesson lesson, Scheme scheme) {
    const std::string topic = "Tutorial: " + NameOf(lesson);
    if (scheme == Scheme::Keys) {
        return Text(topic + " Keys");
    }
    // Tucking has one text for all touch schemes, so it must leave before the side is added.
    if (lesson == Lesson::Tuck) {
        return Text(topic + " Touch");
    }
    // Brake with ThumbRight becomes "Tutorial: Brake Left". Under Tilt the ending is " Tilt" for
    // braking too.
    return Text(topic + (scheme == Scheme::Tilt ? " Tilt" : IsPractisedOnLeft(lesson, scheme) ? " Left" : " Right"));
}

void BuildExplanation(Widget& place, Lesson lesson, Scheme scheme, TutorialTriggerEventsController& stop) {
    auto& card = StepCard(place, static_cast<int>(lesson), LessonCount, Text("Tutorial: " + NameOf(lesson) + " Title"));
    // A thumb may land anywhere, also on the words.
    card.SetIgnoresPointers(true);
    Named("Instruction", Body(card, Instruction(lesson, scheme)));
    Note(card, Text("Tutorial: " + NameOf(lesson) + " Why"));
    const LocalizedString request = lesson == Lesson::Tuck ? GoOnText(card) : Text("Tutorial: Try It");
    // Starts invisible, since ShowWhileListening only moves the opacity step by step and would
    // otherwise begin with a visible fade out.
    Prompt(card, request).SetOpacity(0.0f).Object().Add<ShowWhileListening>(stop);
}

/// The gesture is shown in the half where it is made; the other half is shaded and holds the words.
TutorialInputScreenSwitcher::InputPage BuildPage(Widget& screen, std::string name, Lesson lesson, Scheme scheme,
                                                 TutorialTriggerEventsController& stop) {
    // Hidden until the switcher picks it, as all four pages lie in the same screen.
    auto& page = Stack(screen, std::move(name)).Stretch().SetShown(false);
    const bool isOnLeft = IsPractisedOnLeft(lesson, scheme);
    const engine::Color dark = Theme::Night.WithAlpha(0.55f);
    // The same colour without opacity, so the gradient changes only in strength and not in hue.
    const engine::Color clear = dark.WithAlpha(0.0f);
    auto& shade = Panel(
        page, {.Fill = isOnLeft ? clear : dark, .FadeTo = isOnLeft ? dark : clear, .FadesSideways = true}, "Shade");
    // Covers the half away from the gesture: 0.5 to 1 of the width when practising on the left, 0
    // to 0.5 otherwise. The gradient above is mirrored to match.
    shade.SetAnchors({isOnLeft ? 0.5f : 0.0f, 0.0f}, {isOnLeft ? 1.0f : 0.5f, 1.0f});

    auto& content = Stack(page, "Content").Stretch();
    const auto placeAt = [&content](const char* what, bool isLeft) -> Widget& {
        // The two places mirror each other, 0.21 from either edge. With the pivot in the centre,
        // contents of any size stay centred there.
        return Stack(content, what).SetAnchor({isLeft ? 0.21f : 0.79f, 0.48f}).SetPivot(Anchor::Center);
    };
    Demonstrate(placeAt("Gesture", isOnLeft), lesson, scheme);
    BuildExplanation(placeAt("Words", !isOnLeft), lesson, scheme, stop);
    // The content and the shade hand over separate transitions, so the words and the gesture slide
    // in while the shade stays in its half.
    return {page.Object(), SlideIn(content, {0.0f, -Theme::Loose}), PopIn(shade, 1.0f)};
}

} // namespace

// The name is part of the text keys and of the screen's name, so a change here needs matching
// texts.
std::string NameOf(Lesson lesson) {
    constexpr const char* Names[LessonCount] = {"Steer", "Brake", "Tuck"};
    return Names[static_cast<int>(lesson)];
}

TutorialInputScreenSwitcher& BuildLessonPages(Parent parent, Lesson lesson, TutorialTriggerEventsController& stop) {
    auto& screen = Overlay(parent, NameOf(lesson) + "Lesson", ScreenLayer::Tutorial);
    auto& pages = screen.Object().Add<TutorialInputScreenSwitcher>();
    // Each field must get the page of its own scheme, as the scheme fixes the page's side, gesture
    // and words while it is built.
    pages.Keys = BuildPage(screen, "Keys", lesson, Scheme::Keys, stop);
    pages.Tilt = BuildPage(screen, "Tilt", lesson, Scheme::Tilt, stop);
    pages.ThumbLeft = BuildPage(screen, "ThumbLeft", lesson, Scheme::ThumbLeft, stop);
    pages.ThumbRight = BuildPage(screen, "ThumbRight", lesson, Scheme::ThumbRight, stop);
    return pages;
}

} // namespace vellora
