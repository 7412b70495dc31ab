/*
 * Builds a gallery of the kit's widgets and checks its layout, drawing and keyboard handling. Two
 * builders fill the cards of one page, which is instantiated at three screen shapes; there the
 * test compares widget rectangles with the screen, samples one pixel, taps through list and tabs
 * and expects an empty error log. A second test puts a dialog over a menu and follows Escape and
 * Enter to whichever is on top, while a small component carries phase changes forward at each
 * fixed step.
 */
#include "driver/Stage.h"
#include "framework/Systems.h"
#include "ui/common/Kit.h"
#include "ui/common/components/HyperlinkText.h"
#include "ui/common/components/InputFieldHandler.h"
#include "ui/common/components/ShardsHolder.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace vellora {
namespace {

using engine::Key;

void BuildInputsCard(Parent parent) {
    auto& tabs = Tabs(Card(parent).SetGrow(1.15f));
    auto& page = tabs.AddPage("General", Verbatim("General"), "settings");
    Switch(page, "Music", Verbatim("Music")).SetOn(true);
    Switch(page, "Newsletter", Verbatim("Newsletter")).SetInteractable(false);
    SliderRow(page, "Width", Verbatim("Steering width")).SetValue(0.6f);
    auto& mail = ValidatedField(page, "Mail", Verbatim("E-mail"));
    mail.InputField().SetText("jörg@example.org");
    mail.SetValid(ServiceError::None);
    auto& terms = Checkbox(page, "Terms", Verbatim("I accept the <link=\"https://example.org\">terms of use</link>."));
    LabelOf(terms.SetOn(true)).Object().Add<HyperlinkText>();
    // This list gets no rows, so it shows its empty text, which the test waits for as
    // Nobody/Empty.
    ScrollList(tabs.AddPage("Ghosts", Verbatim("Ghosts"), "ghost"), "Nobody", Verbatim("No runs yet"), "ghost");
}

void BuildIndicatorsCard(Parent parent) {
    auto& card = Card(parent, Verbatim("Leaderboard"));
    card.SetGrow();
    auto& summary = Row(card);
    Stat(summary, "Best", Verbatim("Personal best")).SetText("01:12.480");
    Spacer(summary);
    Chip(summary, Verbatim("Clean run"), "flag", Theme::Good);
    Spinner(summary, 56.0f);
    Bar(card, "Progress").SetProgress(0.7f);
    auto& list = ScrollList(card, "Runs");
    for (int rank = 1; rank <= 20; ++rank) {
        auto& row = TileButton(list, fmt::format("Run {}", rank));
        // Ranks 1, 2 and 3 give the values 3, 2 and 1; from rank 4 on the lower bound of 0 holds,
        // since 4 - 5 would give -1.
        MedalDisc(row, static_cast<MedalKind>(std::max(4 - rank, 0)), 56.0f);
        Strong(row, Verbatim(rank == 2 ? "Maximiliane von Übelstätten-Großglockner" : "Åsa Lindqvist")).SetGrow();
        // The factor runs from 1 to 9, so the fraction has three digits without padding, from 111
        // to 999: rank 1 reads 01:12.222 and rank 20 reads 01:31.333.
        Figure(row, "Time", 34.0f).SetText(fmt::format("01:{}.{}", 11 + rank, 111 * (rank % 9 + 1)));
    }
}

/// Every builder of the kit, before a bright sky and snow.
void BuildGallery(engine::SceneObject& root) {
    Panel(Overlay(root, "Snow", ScreenLayer::Controls),
          {.Fill = engine::Color::Hex(0x5FA8EE), .FadeTo = engine::Color()});
    const MenuPage page = Page(Overlay(root, "Gallery", ScreenLayer::Menu), Verbatim("Größte Abfahrt"));
    ShardsPlate(page.Corner).SetShards(12450);
    Badge(IconButton(page.Corner, "News", "bell"), Verbatim("3"));
    BuildInputsCard(page.Body);
    BuildIndicatorsCard(page.Body);
    KeyCap(page.Footer, Verbatim("Esc"));
    KeyCap(page.Footer, {}, "arrow-left-bold");
    Spacer(page.Footer);
    DangerButton(page.Footer, "Delete", Verbatim("Delete"), "delete");
    Button(page.Footer, "Locked", Verbatim("Locked"), "lock").SetInteractable(false);
    Button(page.Footer, "Share", Verbatim("Share"), "share-variant");
    PrimaryButton(page.Footer, "Go", Text("Common: Continue"), "play");
}

class Gallery : public testing::TestWithParam<engine::PixelSize> {};

TEST_P(Gallery, HoldsTogetherOnEveryScreenShape) {
    test::Stage stage(GetParam(), true);
    stage.Root.Instantiate("Gallery", BuildGallery);
    stage.Player.Capture(fmt::format("kit-{}x{}", GetParam().Width, GetParam().Height));

    const engine::Rect screen{engine::Vector2(0.0f), {GetParam().Width, GetParam().Height}};
    for (const char* name : {"Back", "News", "Music", "Terms", "Runs", "Go"}) {
        const engine::Rect rect = stage.Player.Find(name).ScreenRect();
        // A rectangle equals its intersection with the screen only if it lies wholly inside. At a
        // width of 1280, one from 1270 to 1300 would be cut at 1280 and differ.
        EXPECT_EQ(rect.Intersection(screen), rect) << name;
    }
    const engine::Rect go = stage.Player.Find("Go").ScreenRect();
    // Sampled four pixels below the button's upper edge, as the label or icon could cover its
    // centre.
    const engine::Pixel drawn =
        stage.Player.Screenshot().At(static_cast<int>(go.Center().x), static_cast<int>(go.Min.y) + 4);
    EXPECT_TRUE(drawn.R > 230 && drawn.G < 120 && drawn.B < 50) << "the main action is orange";

    stage.Player.Tap("Run 20");
    stage.Player.Tap("Ghosts");
    stage.Player.WaitFor("Nobody/Empty");
    EXPECT_FALSE(stage.Player.IsShown("Music"));
    EXPECT_EQ(stage.Errors.Lines(), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Kit, Gallery,
                         testing::Values(engine::PixelSize{1280, 720}, engine::PixelSize{1024, 768},
                                         engine::PixelSize{2560, 1080}));

class PhaseStepper : public engine::Component {
    void OnFixedStep() override { Systems::Get().UpdatePhases(); }
};

TEST(Kit, EscapeAndEnterBelongToTheTopmostScreen) {
    // Declared before the stage and so destroyed after it, because PhaseStepper reaches for the
    // systems in the stage's fixed steps.
    Systems systems;
    test::Stage stage;
    std::string log;
    stage.Root.Add<PhaseStepper>();
    stage.Root.Instantiate("Screens", [&](engine::SceneObject& root) {
        const MenuPage page = Page(Screen(root, "Menu", {Phases::MainMenu::Startup}), Verbatim("Menu"));
        page.Back.OnClick([&] { log += "back "; });
        PrimaryButton(page.Footer, "Ask", Verbatim("Ask")).OnClick([&] { root.Find("Question")->SetActive(true); });
        auto& question = Overlay(root, "Question", ScreenLayer::Dialog);
        CancelButton(PopUp(question, Verbatim("Sure?")).Buttons).OnClick(GoTo(Phases::MainMenu::Main));
        question.SetShown(false);
    });
    stage.Player.Wait(0.5);

    // With the dialog still hidden, Escape presses the menu's Back and Enter its primary button
    // Ask, which opens the dialog.
    stage.Player.PressKey(Key::Escape);
    stage.Player.PressKey(Key::Enter);
    stage.Player.WaitFor("Question");
    EXPECT_THROW(stage.Player.Tap("Back"), test::DriverError);
    stage.Player.PressKey(Key::Escape);
    // The second Escape went to the dialog's Cancel, so the log still holds a single back.
    EXPECT_EQ(log, "back ");

    EXPECT_TRUE(systems.IsCurrentPhase(Phases::MainMenu::Startup)) << "the outro is still playing";
    stage.Player.Wait(0.3);
    EXPECT_TRUE(systems.IsCurrentPhase(Phases::MainMenu::Main));
    EXPECT_FALSE(stage.Player.IsShown("Menu"));
}

} // namespace
} // namespace vellora
