/*
 * Builds a tour over the ski setup screen: a card for each topic, and a spotlight that darkens
 * everything around the topic's widget. Each topic gets an event on the sequence controller, which
 * points the spotlight at its target and swaps the visible card. One more event after the topics
 * records the tutorial as done and moves on to the plain ski setup phase. Cards and spotlight are
 * built once, and the events only retarget, show and hide them.
 */
#include "ui/tutorial/SkiSetupTutorial.h"

#include "race/tutorial/TutorialSkiSettingsController.h"
#include "ui/common/Kit.h"
#include "ui/tutorial/TutorialParts.h"

namespace vellora {
namespace {

using engine::Vector2;
using engine::Widget;

/// Keeps its widget around a target on another canvas, gliding over when the target changes.
class Spotlight final : public engine::Component {
public:
    // Read on every frame, so it must be set before the first one.
    engine::Ref<Widget> Target;

private:
    static constexpr float GlidePerSecond = 14.0f;

    // With no remembered rectangle, the next frame starts at the goal itself. Otherwise the light
    // would glide in from wherever it was last shown.
    void OnEnable() override { lit.reset(); }

    void OnFrame() override {
        const engine::Rect goal = Target->ScreenRect();
        const engine::Rect from = lit.value_or(goal);
        // The exponential keeps the glide's speed independent of the frame rate. A frame of 1/60 s
        // covers 1 - e^(-14/60), about 21% of the way that is left.
        const float share = 1.0f - std::exp(-GlidePerSecond * GetTime().RealDelta);
        lit = engine::Rect{glm::mix(from.Min, goal.Min, share), glm::mix(from.Max, goal.Max, share)};

        auto& widget = *Object().Get<Widget>();
        // Dividing pixels by the parent's scale gives its own units: 300 pixels at a scale of 1.5
        // are 200 units. The centre stays put, so the two gaps become one on each side.
        const Vector2 size = (lit->Max - lit->Min) / widget.ParentWidget()->ScreenScale() + 2 * Theme::Gap;
        widget.SetSize(size.x, size.y).SetScreenPosition(lit->Center());
    }

    /// In pixels.
    std::optional<engine::Rect> lit;
};

/// A frame, with the rest of the screen darkened by a border that reaches beyond every edge.
Spotlight& BuildSpotlight(Widget& screen) {
    constexpr float Reach = 4000.0f;
    auto& light = Stack(screen, "Spotlight");
    // The panel is stretched by the same reach as its border is wide, so the border ends at the
    // light's edge and leaves a clear hole. The extra radius gives the hole the same rounded
    // corners as the frame.
    const engine::BoxStyle darkness{.Fill = Theme::Night.WithAlpha(0.0f),
                                    .Radius = Reach + Theme::CardRadius,
                                    .BorderWidth = Reach,
                                    .Border = Theme::Night.WithAlpha(0.72f)};
    Panel(light, darkness, "Darkness").Stretch(-Reach);
    Panel(
        light,
        {.Fill = Theme::Accent.WithAlpha(0.0f), .Radius = Theme::CardRadius, .BorderWidth = 4, .Border = Theme::Accent},
        "Frame");
    return light.Object().Add<Spotlight>();
}

struct SetupTopic {
    std::string Name;
    Widget& Target;
    /// The point of the screen where the card is out of the target's way.
    Vector2 CardAnchor;
};

Widget& BuildTopicCard(Widget& cards, const SetupTopic& topic, int step, int stepCount) {
    // The topic's name is part of the text keys: "Points" needs the texts "Setup Tutorial: Points
    // Title" and "Setup Tutorial: Points".
    const std::string key = "Setup Tutorial: " + topic.Name;
    auto& card = Named(topic.Name + "Page", StepCard(cards, step, stepCount, Text(key + " Title")));
    Body(card, Text(key));
    Prompt(card, GoOnText(card));
    return card.SetAnchor(topic.CardAnchor).SetShown(false);
}

void ShowOnly(Widget& card) {
    // This hides the card as well, before it is shown again below. The parent must hold nothing
    // but cards, since whatever else it held would vanish too.
    for (const auto& sibling : card.Object().Parent()->Children()) {
        sibling->SetActive(false);
    }
    card.SetShown(true);
}

} // namespace

void BuildSkiSetupTutorial(engine::SceneObject& root, const SkiSetupTopics& topics) {
    auto& screen = Screen(root, "SkiSetupTutorial", {Phases::Race::SkiSettingsTutorial}, ScreenLayer::Tutorial);
    screen.SetBlocksPointers(true);
    auto& sequence = screen.Object().Add<TutorialSkiSettingsController>();
    auto& spotlight = BuildSpotlight(screen);
    auto& cards = Stack(screen, "Cards").Stretch(Theme::Loose);

    const SetupTopic steps[] = {{"Counters", topics.Counters, Anchor::Left},
                                {"Points", topics.Points, Anchor::Center},
                                {"Profiles", topics.Profiles, {0.66f, 0.5f}},
                                {"Save", topics.Save, Anchor::Center}};
    for (int step = 0; const SetupTopic& topic : steps) {
        Widget& card = BuildTopicCard(cards, topic, step++, static_cast<int>(std::size(steps)));
        // The captured target refers to the widget itself and not to the entry in the local array,
        // which is gone by the time the event is raised.
        const auto explain = [&card, &spotlight, &target = topic.Target] {
            spotlight.Target = target;
            ShowOnly(card);
        };
        sequence.AddEvent().Subscribe(explain).Detach();
        // Input is allowed from the end of the card's entrance.
        PopIn(card).IntroFinished.Subscribe([&sequence] { sequence.SetAllowInput(true); }).Detach();
    }
    Event<>& end = sequence.AddEvent();
    end.Subscribe(sequence, &TutorialSkiSettingsController::SetSkiSettingsTutorialDone).Detach();
    end.Subscribe(GoTo(Phases::Race::SkiSettings)).Detach();
}

} // namespace vellora
