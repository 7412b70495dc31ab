/*
 * Works the settings menu and the testers' tools by taps, drags and keys, and compares what the
 * widgets show with what the game has stored or does. Launch ends the running game and starts
 * another on the same folder and server, so values read after a second Launch are those that were
 * kept. Open and Close bracket a visit to the menu, from the main menu or from a paused race.
 * QAJourney builds on the same fixture but exchanges the debug screens right after the launch, so
 * its tests find the tools in whichever build they run.
 */
#include "engine/net/Url.h"
#include "engine/platform/Device.h"
#include "engine/platform/VirtualPlatform.h"
#include "engine/render/Renderer.h"
#include "framework/BuildInformation.h"
#include "framework/settings/SettingsManager.h"
#include "journeys/Journey.h"
#include "presentation/effects/DebugSkierLines.h"
#include "progression/inventory/IInventoryManager.h"
#include "progression/news/Newsfeed.h"
#include "progression/profile/PlayerProfileManager.h"
#include "race/controls/MobileInput.h"
#include "services/NotificationSettings.h"
#include "services/Services.h"
#include "services/analytics/AnalyticsLog.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/backend/rest/Endpoints.h"
#include "support/ErrorCapture.h"
#include "ui/debug/DebugDisplays.h"
#include "ui/debug/DebugViews.h"
#include "ui/debug/QAToolsMenu.h"
#include "ui/menus/settings/SettingsMenuHandler.h"

#include <gmock/gmock.h>

namespace vellora::test {
namespace {

using namespace Phases;

// The game is declared last and so destroyed first, while the folder and the server it uses still
// exist.
class SettingsJourney : public testing::Test {
protected:
    // The earlier game is gone before the next one starts on its folder. References and pointers
    // taken from it, such as the one from Stored(), must not be used after this call.
    void Launch() {
        game.reset();
        game.emplace(home.Path(), JourneyOptions{.Server = &server});
        game->ReachMainMenu();
    }

    void Open(std::string_view button = "MainMenu/Settings") {
        game->Tap(button);
        game->WaitForPhase(Settings::Open);
    }

    // Waits until the menu is idle, so Open can follow directly.
    void Close() {
        game->Wait(0.5);
        game->PressKey(engine::Key::Escape);
        game->WaitForPhase(Settings::Idle);
    }

    bool IsOn(std::string_view name) const { return game->Find<engine::Toggle>(name).IsOn(); }
    SettingsManager& Stored() { return *game->Root().SettingsManager; }

    TemporaryFolder home;
    TestServer server;
    std::optional<Journey> game;
};

// Each row ties a switch to the effect it should have. The functions look up the game anew at each
// call, which is why the same table still works after the second Launch has replaced it. The mute
// settings are stored the other way round, so a switch that is on means a value of false.
TEST_F(SettingsJourney, EachSwitchTakesEffectAndSurvivesARestart) {
    struct Case {
        const char* Tab;
        const char* Switch;
        std::function<bool()> IsInEffect;
    };
    // Makes the check for one notification setting from a pointer to its member. The pointer is
    // captured by copy because the parameter is gone by the time the check runs.
    const auto wants = [&](auto member) {
        return [&, member] { return game->Root().NotificationSettings->*member == NotificationsSetting::Enabled; };
    };
    const Case cases[] = {
        {"General", "Sfx", [&] { return !Stored().MuteSfx.Value(); }},
        {"General", "Music", [&] { return !Stored().MuteMusic.Value(); }},
        {"Visuals", "Brake", [&] { return Stored().ShowBrakeIndicator.Value(); }},
        {"Visuals", "Gates", [&] { return Stored().ShowFlagIndicators.Value(); }},
        {"Visuals", "Progress", [&] { return Stored().ShowProgressionIndicator.Value(); }},
        {"Visuals", "Trail", [&] { return Stored().ShowOpponentTrail.Value(); }},
        {"Notifications", "News", wants(&NotificationSettings::NewsNotificationSetting)},
        {"Notifications", "Gameplay", wants(&NotificationSettings::GameplayNotificationSetting)},
        {"Notifications", "Social", wants(&NotificationSettings::SocialNotificationSetting)},
        {"General", "Analytics", [&] { return game->Root().AnalyticsManager->IsEnabled(); }},
    };
    Launch();
    Open();
    for (const std::string tab : {"General", "Controls", "Visuals", "Notifications"}) {
        game->Tap("SettingsMenu/" + tab);
        game->Capture("settings-" + tab);
    }
    // Counting starts after the tabs have been visited and ends before the quality is changed, so
    // the number covers the ten switches alone. Analytics is the last row, so the others are
    // switched while it is still enabled. A row added to the table may change the count.
    int reports = 0;
    Connection listener = game->GetWorld().Use<AnalyticsLog>().OnCollected.Subscribe([&](auto&&...) { ++reports; });
    for (const Case& each : cases) {
        game->Tap(each.Tab);
        // The switch and its effect must both be on here, and both be off after the tap: joined by
        // "or" under EXPECT_FALSE, either one still on fails the check.
        EXPECT_TRUE(IsOn(each.Switch) && each.IsInEffect()) << each.Switch;
        game->Tap(each.Switch);
        EXPECT_FALSE(IsOn(each.Switch) || each.IsInEffect()) << each.Switch;
    }
    EXPECT_EQ(reports, 6);
    listener.Disconnect();
    game->Tap("Visuals");
    game->Tap("LowFidelity");
    EXPECT_EQ(game->GetWorld().Use<engine::Renderer>().Quality, engine::QualityLevel::Low);

    Launch();
    Open();
    for (const Case& each : cases) {
        game->Tap(each.Tab);
        EXPECT_FALSE(IsOn(each.Switch) || each.IsInEffect()) << each.Switch;
    }
}

// A tap moves on by one language, from the system's to English to German and back to the system's.
// The texts are checked in the open menu, on the main menu behind it and in the newsfeed, so a
// screen that kept its old language would show.
TEST_F(SettingsJourney, TheLanguageChangesAtOnceAndIsKept) {
    const ErrorCapture errors;
    Launch();
    Open();
    EXPECT_EQ(game->TextOf("Chosen"), "System language");
    game->Tap("Language");
    EXPECT_EQ(game->TextOf("Chosen"), "English");
    game->Tap("Language");
    EXPECT_EQ(game->TextOf("Chosen"), "Deutsch");
    EXPECT_EQ(game->TextOf("Controls"), "Steuerung");
    Close();
    EXPECT_EQ(game->TextOf("MainMenu/Race"), "Rennen");
    EXPECT_EQ(game->Root().Newsfeed->NewsfeedItems().back().Title, "Die Lifte laufen");

    Launch();
    Open();
    EXPECT_EQ(game->TextOf("Chosen"), "Deutsch");
    // German is the last entry, so this tap wraps round to the first.
    game->Tap("Language");
    EXPECT_EQ(game->TextOf("Chosen"), "System language");
    EXPECT_THAT(errors.Lines(), testing::IsEmpty());

    // Calls the filter directly, whatever the build. Both codes containing "placeholder" go, in
    // spite of the capital letter in one, and the remaining two come out in a new order, "de"
    // before "en-GB".
    std::vector<engine::Locale> languages{{"x-Placeholder"}, {"en-GB"}, {"de"}, {"placeholder"}};
    SettingsMenuHandler::RemovePlaceholderLanguagesInRetailBuild(languages);
    using testing::Field;
    EXPECT_THAT(languages, ElementsAre(Field(&engine::Locale::Code, "de"), Field(&engine::Locale::Code, "en-GB")));
}

TEST_F(SettingsJourney, SlidersSnapAreKeptAndFollowAReset) {
    Launch();
    Open();
    game->Tap("Controls");
    EXPECT_FALSE(game->Find("TiltControls").IsInteractable());
    game->Tap("ThumbControls");
    game->Tap("LeftThumb");
    game->Drag("Width", {400, 0});
    // The values lie between two steps on purpose: 0.449 must come to rest at 40% and 25 at 20.
    // The first is also read back from the settings after the restart, to show that the snapped
    // value is what was stored.
    game->Find<engine::Slider>("Transparency").SetValue(0.449f);
    game->Find<engine::Slider>("Offset").SetValue(25);
    EXPECT_EQ(game->TextOf("Transparency Row/Value"), "40%");
    EXPECT_EQ(game->TextOf("Offset Row/Value"), "20");

    Launch();
    // In the first game no acceleration was set and the tilt controls could not be chosen. A
    // reading is given here before the menu opens, and they are tapped further down.
    game->GetWorld().Use<engine::Input>().SetAcceleration({0, -1, 0});
    Open();
    game->Tap("Controls");
    game->Capture("settings-thumb");
    EXPECT_EQ(game->TextOf("Width Row/Value"), "2.0×");
    EXPECT_FLOAT_EQ(Stored().ThumbControlsTransparency.Value(), 0.4f);
    EXPECT_FALSE(IsOn("LeftThumb"));
    // The thumb side was switched and the width dragged to 2.0× in the game before, so the reset
    // has two kept changes to take back.
    game->Tap("Reset");
    EXPECT_TRUE(IsOn("LeftThumb"));
    EXPECT_EQ(game->TextOf("Width Row/Value"), "1.0×");

    game->Tap("TiltControls");
    game->Capture("settings-tilt");
    EXPECT_EQ(game->TextOf("Sensitivity Row/Value"), "55%");
    // A drag this far to the left ends at 15 and not at 0, which shows the lower end of the
    // slider.
    game->Drag("Sensitivity", {-400, 0});
    EXPECT_EQ(Stored().TiltControlsSensitivity.Value(), 15);
    game->Tap("Reset");
    EXPECT_EQ(game->TextOf("Sensitivity Row/Value"), "55%");

    // This control type is written straight into the settings, and the launch that follows lets
    // the menu start out with it. The width is compared with the configured default, so a new
    // default does not break the test.
    Stored().ControlType.SetValue("Thumbrect");
    Stored().ThumbrectSteeringZoneWidth.SetValue(900);
    Launch();
    Open();
    game->Tap("Controls");
    game->Tap("Reset");
    game->Capture("settings-thumbrect");
    EXPECT_EQ(Stored().ThumbrectSteeringZoneWidth.Value(), Stored().InputSettings.defaultThumbrectWidth);
}

// Without an account the switch falls back to off. Once the player is a member, three taps are
// made with the menu closed and opened after each, so a switch that works only on the first visit
// would fail.
TEST_F(SettingsJourney, TheNewsletterNeedsAnAccountAndWorksOnEveryVisit) {
    Launch();
    Open();
    game->Tap("Notifications");
    game->Tap("Newsletter");
    EXPECT_FALSE(IsOn("Newsletter"));

    game->Tap("General");
    game->Tap("SettingsMenu/Account");
    game->WaitForPhase(Account::Main);
    // The account is made through the backend instead of the form. No callback is passed, so the
    // wait for "Member" is what tells that the answer has arrived.
    game->Root().Services->Backend().Authentication().PromoteAccountWithEmail("anna@example.org", "powder day", "Anna",
                                                                              false, nullptr);
    game->WaitFor("Member");
    game->Tap("Account/Back");
    game->WaitForPhase(Account::Idle);
    EXPECT_FALSE(game->IsShown("MainMenu"));

    game->Tap("Notifications");
    // One fault for three taps: the first subscription fails and the switch returns to off, the
    // second succeeds, and the third tap unsubscribes. The failed request counts too, which gives
    // two subscriptions and one unsubscription.
    server.Inject(Endpoints::NewsletterSubscribe, Fault::Answer(500), 1);
    for (const bool expected : {false, true, false}) {
        game->Tap("Newsletter");
        game->Wait(0.5);
        EXPECT_EQ(IsOn("Newsletter"), expected);
        Close();
        Open();
    }
    EXPECT_EQ(server.Requests(Endpoints::NewsletterSubscribe).size(), 2u);
    EXPECT_EQ(server.Requests(Endpoints::NewsletterUnsubscribe).size(), 1u);
}

TEST_F(SettingsJourney, TheSupportMailDescribesThePlayerAndTheSystem) {
    Launch();
    Open();
    // Left as they are, "&" and "=" would cut the mail's query apart. They must arrive as %26 and
    // %3D.
    game->Root().PlayerProfileManager->Profile().MetaData.DisplayName = "A&cc=b";
    // A reference to the platform's own list, so back() in the loop is the address opened by the
    // latest tap. The cast throws if the game runs on another platform.
    const auto& opened = dynamic_cast<engine::VirtualPlatform&>(game->GetWorld().Use<engine::Platform>()).OpenedUrls;
    // With and without a version number, the last line of the mail must name the system as plain
    // "Linux".
    for (const std::string system : {"Linux 6.1", "Linux"}) {
        game->GetWorld().Use<engine::Device>().OperatingSystem = system;
        game->Tap("Support");
        using namespace testing;
        EXPECT_THAT(opened.back(),
                    AllOf(StartsWith("mailto:support@vellora.example?subject=Vellora%20support%20request&body=%0AApp"),
                          HasSubstr("Username%3A%20A%26cc%3Db%0A"),
                          EndsWith(engine::EscapeQueryValue("\nOS Version: " + system + "\nOS: Linux\n"))));
    }
}

// The race must still be paused after the menu closes, and the new control type is checked once it
// runs again. The account button is hidden here, unlike in the menu opened from the main menu.
TEST_F(SettingsJourney, APausedRaceTakesOnTheChangedControls) {
    Launch();
    game->EnterTrack("Larchmeadow");
    game->StartRace();
    game->PressKey(engine::Key::Escape);
    Open("Pause/Settings");
    game->Capture("settings-in-race");
    EXPECT_FALSE(game->IsShown("SettingsMenu/Account"));
    game->Tap("SettingsMenu/Controls");
    game->Tap("SettingsMenu/ThumbControls");
    Close();
    game->Wait(0.5);
    EXPECT_TRUE(game->Root().IsCurrentPhase(Race::RacePaused));
    game->Tap("Pause/Resume");
    game->WaitForPhase(Race::CoreLoop);
    EXPECT_EQ(MobileInput::Of(game->GetWorld()).CurrentControlType(), ControlType::ThumbControls);
}

class QAJourney : public SettingsJourney {
protected:
    /// With the tools of a debug build, whichever this one is.
    QAJourney() {
        // The present screens are destroyed at once, so that their name leads to the new ones
        // alone. This happens only here: a test that calls Launch again gets the screens of its
        // own build back.
        Launch();
        game->GetWorld().Permanent().Find("DebugScreens")->DestroyNow();
        game->Parts().AddObject("DebugScreens", [](engine::SceneObject& root) {
            BuildDebugViews(root);
            root.GetInChildren<QAToolsMenu>(engine::Search::IncludeInactive)->IsKept = true;
        });
    }

    // Does not close the menu afterwards. Whether it stays open depends on the tool, and some
    // tests go on tapping in it.
    void Use(const std::string& tool) {
        game->Tap("OpenQA");
        game->Tap(tool + "/Tool");
        game->Wait(0.5);
    }
};

// Uses the plain fixture, since QAJourney would put the tools into a retail build as well.
TEST_F(SettingsJourney, OnlyARetailBuildHasNoToolsForTesters) {
    Launch();
    EXPECT_EQ(game->IsShown("OpenQA"), !BuildInformation::IsRetailBuild);
    EXPECT_EQ(game->IsShown("OpenDebug"), !BuildInformation::IsRetailBuild);
}

TEST_F(SettingsJourney, TheVersionNamesTheServicesByTheFirstLabelOfTheirHost) {
    Launch();
    auto& endpoint = game->Root().Config.ServiceDiscoveryEndpoint;
    const std::string version = "Game Version " + BuildInformation::VersionString() + " : ";
    // Only the first entry spells out std::pair; it fixes the element type that the other braces
    // are converted to.
    for (const auto& [url, text] : {std::pair{"https://staging.example.com/hello", version + "staging"},
                                    {"http://user@eu.example.com:8471/hello?x=y.z", version + "eu"},
                                    {"http://127.0.0.1:8471", version + "127"},
                                    {"http://[::1]:8471", version + "::1"},
                                    {"localhost", version + "localhost"},
                                    {"", version}}) {
        endpoint.SetValue(url);
        EXPECT_EQ(BuildInformationUI::GetShortBuildInformation(), text) << url;
    }
}

TEST_F(QAJourney, GrantsAndResetsReachTheProfileAndTheInventory) {
    PlayerProfileManager& profiles = *game->Root().PlayerProfileManager;
    const IInventoryManager& inventory = *game->Root().InventoryManager;
    // Read before the first grant, so the check does not depend on what a new player starts with.
    // The trophies are compared with a plain 100 instead, which needs a pass that starts at 0.
    const int shards = inventory.Shards();
    Use("Grant 50 shards");
    EXPECT_EQ(inventory.Shards(), shards + 50);
    Use("Grant sparkle trail");
    EXPECT_TRUE(inventory.GetInventoryItem(QAPlayerUtil().itemReward.Item)->Owned);
    Use("Grant 100 season trophies");
    EXPECT_EQ(profiles.CurrentSeasonTrophies(), 100);
    Use("Reset season trophies");
    EXPECT_EQ(profiles.CurrentSeasonTrophies(), 0);
    Use("Reset Rewind Tutorial Flag");
    EXPECT_FALSE(profiles.Profile().TutorialRewindDone);
}

TEST_F(QAJourney, TheMenuPausesOnlyARunningRaceAndTheDisplaysFollowIt) {
    game->EnterTrack("Larchmeadow");
    game->StartRace();
    Use("Show track progress");
    EXPECT_EQ(game->TextOf("Show track progress/Tool"), "Show track progress: ON");
    EXPECT_TRUE(game->Host().IsPaused());
    game->Capture("qa-tools");
    // The menu is still open from the tool before. This one lets the race go on, by way of a new
    // countdown.
    game->Tap("Toggle FPS Display/Tool");
    game->WaitForPhase(Race::RaceCountdown);
    game->WaitForPhase(Race::CoreLoop);
    EXPECT_THAT(game->TextOf("QATools/Info"), testing::MatchesRegex("Gates: 0 / [1-9][0-9]"));

    // The flag is set in the running game and the change announced by hand, so that listeners take
    // it up.
    Stored().InputSettings.enableDebugUI = true;
    Stored().InputSettings.OnChanged.Raise();
    game->GetWorld().Permanent().Find("DebugPanel")->SetActive(true);
    game->HoldKey(engine::Key::Up);
    game->Capture("debug-displays");
    EXPECT_EQ(game->TextOf("InputPanel/Input"), "X: 0.00 | Y: 1.00");

    game->PressKey(engine::Key::Escape);
    game->WaitForPhase(Race::RacePaused);
    EXPECT_EQ(game->TextOf("Race Phases/Previous"), "CoreLoop");
    EXPECT_EQ(game->TextOf("Race Phases/Current"), "RacePaused");
    // This time the player had paused the race before the menu opened, so using a tool must not
    // set it going again.
    Use("Trigger GC");
    EXPECT_TRUE(game->Root().IsCurrentPhase(Race::RacePaused));
}

// One tool switches the forward and steering lines together, another the steering power line. At
// the end the first tool is used again, and the power line must remain as the only one drawn.
TEST_F(QAJourney, TheSkierLinesAppearWhenSwitchedOnAndFollowTheSkier) {
    game->EnterTrack("Larchmeadow");
    game->StartRace();
    const auto* lines = game->GetWorld().FindComponent<DebugSkierLines>();
    ASSERT_TRUE(lines);
    const auto isDrawn = [&](std::string_view line) { return lines->Object().Find(line)->IsActive(); };
    EXPECT_FALSE(isDrawn("Forward") || isDrawn("Steering") || isDrawn("Steering Power"));

    Use("Show skier debug lines");
    EXPECT_EQ(game->TextOf("Show skier debug lines/Tool"), "Show skier debug lines: ON");
    EXPECT_TRUE(isDrawn("Forward") && isDrawn("Steering"));
    EXPECT_FALSE(isDrawn("Steering Power"));
    game->Tap("Show steering power line/Tool");
    EXPECT_TRUE(isDrawn("Steering Power"));
    game->Tap("QAMenu/Cancel");
    game->WaitForPhase(Race::CoreLoop);
    // Steering for half a second moves the skier on after the lines have appeared, so a line that
    // stayed where it was first drawn would be found too far away.
    game->HoldKey(engine::Key::Left);
    game->Wait(0.5);
    game->Capture("skier-lines");
    const engine::Vector3 skier = game->Host().PlayerSkierObject()->GetTransform().Position();
    EXPECT_LT(glm::distance(lines->Object().Find("Forward")->GetTransform().Position(), skier), 1.0f);

    game->HoldKey(engine::Key::Up);
    Use("Show skier debug lines");
    EXPECT_FALSE(isDrawn("Forward") || isDrawn("Steering"));
    EXPECT_TRUE(isDrawn("Steering Power"));
}

} // namespace
} // namespace vellora::test
