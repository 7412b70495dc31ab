/*
 * Drives the shared interface components through a simulated player and checks what is shown and
 * which events fire. The fixtures rest on a stage that supplies the scene root, the player and the
 * error log. Widgets are built into one column, and events are written as words into a string, so
 * that a single comparison checks both their number and their order. The confirmation tests decide
 * through a promise when a pending action ends, and so can look at the pop-up before and after the
 * answer.
 */
#include "driver/Stage.h"
#include "engine/platform/VirtualPlatform.h"
#include "ui/common/Kit.h"
#include "ui/common/components/BusyOverlay.h"
#include "ui/common/components/ButtonSwitch.h"
#include "ui/common/components/ConfirmationPopUpHandler.h"
#include "ui/common/components/HyperlinkText.h"
#include "ui/common/components/InputFieldHandler.h"
#include "ui/common/components/ShardsHolder.h"
#include "ui/common/components/SmallComponents.h"

#include <gtest/gtest.h>

namespace vellora {
namespace {

using engine::Key;

class CommonWidgets : public testing::Test, protected test::Stage {
protected:
    void Note(const Event<>& event, const char* word) {
        connections += event.Subscribe([this, word] { log += word; });
    }

    engine::Widget& column = Column(Overlay(Root, "Screen", ScreenLayer::Menu));
    std::string log;
    Connections connections;
};

class Confirmation : public CommonWidgets {
protected:
    /// Waits for whatever `answer` is when it starts.
    engine::Task<ConfirmationResult> AwaitAnswer() {
        const auto future = answer.GetFuture();
        co_return co_await future;
    }

    void Show() {
        // A promise answered in an earlier round would end the next action at once, so each
        // showing starts with a new one.
        answer = {};
        popUp.Show([this] { return AwaitAnswer(); }, [this] { return AwaitAnswer(); });
    }

    engine::Promise<ConfirmationResult> answer;
    ConfirmationPopUpHandler& popUp = ConfirmationPopUp(column, "Purchase", Text("Common: Confirm")).Handler;
};

TEST_F(Confirmation, IsBusyUntilTheAnswerAndStaysOpenOnAnError) {
    Show();
    Player.Tap("Confirm");
    Player.Capture("busy");
    EXPECT_TRUE(Player.IsShown("Busy"));
    // The driver throws when it can't press the button, which shows that a second press is blocked
    // while the first is pending.
    EXPECT_THROW(Player.Tap("Confirm"), test::DriverError);

    answer.Resolve({.ErrorCode = ServiceError::InventoryInsufficientShards});
    Player.Capture("confirmation-error");
    EXPECT_FALSE(Player.IsShown("Busy"));
    EXPECT_EQ(Player.TextOf("Error"), "You don't have enough shards.");
}

TEST_F(Confirmation, EitherActionCanCloseIt) {
    for (const char* button : {"Cancel", "Confirm"}) {
        Show();
        Player.Tap(button);
        answer.Resolve({.Hide = true});
        EXPECT_FALSE(Player.IsShown("Purchase"));
    }
}

TEST_F(Confirmation, SurvivesAnActionThatThrows) {
    Show();
    Player.Tap("Confirm");
    answer.Fail(std::make_exception_ptr(std::runtime_error("no catalogue")));
    EXPECT_EQ(Errors.Lines().size(), 1u);

    // The failed promise can't serve again. The new one is resolved before the tap, so the action
    // finds its answer ready as soon as it starts.
    answer = {};
    answer.Resolve({.Hide = true});
    Player.Tap("Cancel");
    EXPECT_FALSE(Player.IsShown("Purchase"));
}

TEST_F(CommonWidgets, BusyOverlayOffersCancelOnce) {
    auto& busy = BusyScreen(column);
    BusyOverlay::ShowCancelButton(App.GetWorld(), [&] { busy.SetActive(false); });
    busy.SetActive(true);
    Player.Tap("Busy/Cancel");
    EXPECT_FALSE(busy.IsActive());

    busy.SetActive(true);
    // Waiting for the overlay gives the next check its meaning: a missing Cancel proves nothing
    // while the overlay itself is not up.
    Player.WaitFor("Busy");
    EXPECT_FALSE(Player.IsShown("Busy/Cancel"));
}

TEST_F(CommonWidgets, ButtonSwitchAnnouncesItsStateAndResets) {
    // Hidden at first, so that the flags and subscriptions are in place before the switch is
    // enabled and announces its state.
    auto& button = Button(column, "Switch", Verbatim("Switch")).SetShown(false);
    auto& flip = button.Object().Add<ButtonSwitch>();
    flip.isOn = flip.resetOnDisable = true;
    Note(flip.SwitchedOn, "on ");
    Note(flip.SwitchedOff, "off ");

    button.SetShown(true);
    Player.Tap("Switch");
    button.SetShown(false).SetShown(true);
    Player.Tap("Switch");
    // Showing gives on, the tap off, hiding and showing again together give on twice, and the last
    // tap gives off. Without the reset the switch would have stayed off and the last tap would
    // have logged on.
    EXPECT_EQ(log, "on off on on off ");
}

TEST_F(CommonWidgets, AFieldIsJudgedWhenItIsLeftAndForgivenWhenItIsEntered) {
    auto& handler = ValidatedField(column, "Name", Verbatim("Name"));
    handler.errorContainer = ErrorBox(column);
    connections += handler.onValidate.Subscribe([](const std::string& text, const auto& verdict) {
        // Two characters fail and three pass, so Jo is refused below and Jonna accepted.
        verdict(text.size() < 3 ? ServiceError::AuthenticationDisplayNameRequirementsFailed : ServiceError::None);
    });
    Note(PrimaryButton(column, "Save", Verbatim("Save")).Clicked, "saved");

    Player.TypeInto("Name", "Jo");
    Player.PressKey(Key::Escape);
    Player.WaitFor("Error");
    EXPECT_TRUE(Player.IsShown("Invalid"));

    Player.TypeInto("Name", "Jonna");
    // Nothing has left the field yet, so it is the entering that clears the old error and mark,
    // not a new verdict.
    EXPECT_FALSE(Player.IsShown("Error") || Player.IsShown("Invalid"));
    Player.PressKey(Key::Enter);
    EXPECT_TRUE(Player.IsShown("Valid"));
    // Enter both has the field judged and presses the primary button; a single word shows that
    // Escape above did not save.
    EXPECT_EQ(log, "saved");
}

TEST_F(CommonWidgets, HyperlinksAreStyledOnceAndOpened) {
    const std::string link = "<link=\"https://example.org\">here</link>";
    auto& label = Body(column, Verbatim(link + " or " + link));
    auto& links = label.Object().Add<HyperlinkText>();
    Player.Wait(0.5);
    links.SetStyleForLinks();
    const std::string styled = "<style=\"Link\">" + link + "</style>";
    EXPECT_EQ(label.Text(), styled + " or " + styled);

    // One press lands on a link and the other beside the text, so exactly one address is opened.
    for (const float x : {10.0f, 600.0f}) {
        Player.Point(engine::PointerPhase::Down, {x, label.ScreenRect().Center().y});
        Player.Release();
    }
    EXPECT_EQ(dynamic_cast<engine::VirtualPlatform&>(App.GetWorld().Use<engine::Platform>()).OpenedUrls,
              std::vector<std::string>{"https://example.org"});
}

TEST_F(CommonWidgets, SwitcherIgnoresStrangers) {
    auto& first = Stack(column);
    auto& second = Stack(column);
    auto& switcher = Root.Add<WidgetSwitcher>(std::vector<engine::Ref<engine::Widget>>{first, second});

    switcher.SetActiveWidget(&second);
    // The column is not among the switcher's widgets, so second stays active; null, in contrast,
    // is obeyed and hides it.
    switcher.SetActiveWidget(&column);
    EXPECT_TRUE(!first.Object().IsActive() && second.Object().IsActive());
    switcher.SetActiveWidget(nullptr);
    EXPECT_FALSE(second.Object().IsActive());
}

TEST_F(CommonWidgets, TextsAndAmountsFollowTheLanguage) {
    ShardsPlate(column).SetShards(1234567);
    CancelButton(column);
    Player.Wait(0.5);
    EXPECT_EQ(Player.TextOf("Shards") + Player.TextOf("Cancel"), "1,234,567Cancel");

    App.GetWorld().Use<engine::Localization>().SelectLocale("de");
    EXPECT_EQ(Player.TextOf("Shards") + Player.TextOf("Cancel"), "1.234.567Abbrechen");
}

} // namespace
} // namespace vellora
