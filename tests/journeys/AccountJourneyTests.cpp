/*
 * Plays the account, policy and news screens of the game from start to end against an in-process
 * server that outlives every launch. A test starts a device by name, taps its way through the
 * screens and checks the phase, the texts shown and what has reached the server. The helpers build
 * on each other: Launch replaces the running game, OpenAccountOn adds the way to the account menu,
 * and Submit and Go move between phases. Since everything goes through the one running game, a
 * launch has to come before any other helper.
 */
#include "base/Files.h"
#include "engine/assets/Assets.h"
#include "engine/platform/Device.h"
#include "engine/platform/VirtualPlatform.h"
#include "engine/render/gpu/Texture.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/TextField.h"
#include "engine/widgets/controls/Toggle.h"
#include "framework/startup/Startup.h"
#include "journeys/Journey.h"
#include "progression/news/Newsfeed.h"
#include "progression/profile/PlayerProfileManager.h"
#include "services/Services.h"
#include "services/backend/hosted/HostedKeys.h"
#include "services/backend/rest/Endpoints.h"
#include "ui/common/components/ErrorContainer.h"

#include <gmock/gmock.h>

namespace vellora::test {
namespace {

using namespace Phases;
using testing::ElementsAre;

/// Several devices, one after the other, and the server that they share.
class AccountJourney : public testing::Test {
protected:
    // The device name becomes a folder below the shared home. Launching "device" twice therefore
    // finds what its first run stored, while a new name starts from an empty folder. References
    // taken from the old game, such as those from Profile() or OpenedUrls(), dangle after this
    // call.
    void Launch(const std::string& device, bool isNewPlayer = false) {
        game.reset();
        game.emplace(home.Path() / device, JourneyOptions{.Server = &server, .NewPlayer = isNewPlayer});
    }

    void OpenAccountOn(const std::string& device) {
        Launch(device);
        game->ReachMainMenu();
        Go("MainMenu/OpenAccount", Account::Main);
    }

    void Go(std::string_view button, GamePhase next) {
        game->Tap(button);
        game->WaitForPhase(next);
    }

    /// Fills the fields of the open screen and confirms it.
    void Submit(const std::map<std::string, std::string>& fields, GamePhase outcome) {
        // Fields that are not listed keep their text, and several tests count on that. An empty
        // map just confirms the screen as it stands.
        for (const auto& [name, text] : fields) {
            game->TypeInto(name, text);
        }
        // Passing through Busy first matters when the outcome is the screen that is already open.
        // After a refused registration, for example, a wait for Register alone could be met before
        // the request has even started.
        Go("Confirm", Account::Busy);
        game->WaitForPhase(outcome);
    }

    void RegisterAnnaOn(const std::string& device) {
        OpenAccountOn(device);
        Go("Register", Account::Register);
        Submit({{"Name", "Anna"}, {"Email", "anna@example.org"}, {"Password", "powder day"}}, Account::Registered);
        Go("OK", Account::Main);
    }

    // Compares the message with the localized text of the error, then collects the marked fields
    // in the fixed order Name, Email, Password. The expected list must follow that order and be
    // complete: without a second argument, no field may be marked.
    void ExpectRefusal(ServiceError error, const std::vector<std::string>& markedFields = {}) {
        const auto& texts = game->GetWorld().Use<engine::Localization>();
        EXPECT_EQ(game->TextOf("Error"), texts.Get(ServiceErrorLocalization::Standard().Get(error)));
        std::vector<std::string> marked;
        for (const std::string field : {"Name", "Email", "Password"}) {
            if (game->IsShown(field + "/Invalid")) {
                marked.push_back(field);
            }
        }
        EXPECT_EQ(marked, markedFields);
    }

    void TapLink(std::string_view name, std::string_view link) {
        game->Wait(0.5);
        const auto& label = *game->Find(name).Object().GetInChildren<engine::Label>();
        const engine::Rect area = label.ScreenRect();
        // Probes the label along its middle height from left to right, every 4 pixels. With an
        // area from x = 100 to 110 it tries 100, 104 and 108. A link is found only if it crosses
        // that line, and the first pixel that hits it is tapped.
        for (engine::Vector2 pixel(area.Min.x, area.Center().y); pixel.x < area.Max.x; pixel.x += 4) {
            if (label.LinkAt(pixel) == link) {
                return game->TapAt(pixel);
            }
        }
        FAIL() << name << " has no link " << link;
    }

    // Checks a dead end: Escape must not bring back the main menu, and the exit asks the
    // application to quit. The game is left with that request pending, so a test calls this last
    // or launches again afterwards.
    void ExpectOnlyTheExit() {
        game->PressKey(engine::Key::Escape);
        game->Wait(0.5);
        EXPECT_FALSE(game->IsShown("MainMenu"));
        game->Tap("Exit");
        EXPECT_TRUE(game->Parts().App.IsQuitRequested());
    }

    // The list belongs to the platform of the running game, so each launch begins a new one. The
    // cast throws if the world runs on another kind of platform.
    std::vector<std::string>& OpenedUrls() {
        return dynamic_cast<engine::VirtualPlatform&>(game->GetWorld().Use<engine::Platform>()).OpenedUrls;
    }
    PlayerProfile& Profile() { return game->Root().PlayerProfileManager->Profile(); }

    // Members are destroyed in reverse order: the game goes first, while the server it points to
    // and the folder it was given still exist.
    TemporaryFolder home;
    TestServer server;
    std::optional<Journey> game;
};

TEST_F(AccountJourney, RegisteringNamesEachMistakeAndThenSucceeds) {
    // Anna registers first so that her name and her address are already taken on the server when
    // Ben tries them below.
    RegisterAnnaOn("anna");
    OpenAccountOn("ben");
    game->Capture("account-guest");
    Go("Register", Account::Register);
    game->Capture("account-register");

    game->TypeInto("Name", "B");
    // Moving on to the next field is enough to have the name checked; nothing has been confirmed
    // yet.
    game->Tap("Email");
    ExpectRefusal(ServiceError::AuthenticationDisplayNameRequirementsFailed, {"Name"});
    Submit({{"Name", "Ben"}, {"Email", "ben"}, {"Password", "fresh snow"}}, Account::Register);
    ExpectRefusal(ServiceError::AuthenticationEmailInvalid, {"Email"});
    // The name stays "Ben" from the attempt before, so the password is the one mistake left.
    Submit({{"Email", "ben@example.org"}, {"Password", "short"}}, Account::Register);
    ExpectRefusal(ServiceError::AuthenticationPasswordRequirementsFailed, {"Password"});
    Submit({{"Name", "Anna"}, {"Password", "fresh snow"}}, Account::Register);
    ExpectRefusal(ServiceError::AuthenticationDisplayNameNotAvailable, {"Name"});
    // The password is still "fresh snow" from the previous attempt. The tag in the name has to
    // survive as typed, which the check of the username at the end relies on.
    Submit({{"Name", "<b>Ben"}, {"Email", "anna@example.org"}}, Account::Register);
    ExpectRefusal(ServiceError::PlayFabEmailAddressNotAvailable, {"Email"});
    game->Capture("account-register-error");

    game->Tap("Register/Newsletter");
    Submit({{"Email", "ben@example.org"}}, Account::Registered);
    game->Capture("account-registered");
    Go("OK", Account::Main);
    EXPECT_TRUE(game->IsShown("Member"));
    EXPECT_FALSE(game->IsShown("Guest"));
    EXPECT_EQ(game->TextOf("Username"), "<b>Ben");
    EXPECT_TRUE(Profile().SubscribedToNewsletter);
}

TEST_F(AccountJourney, ASecondDeviceResetsThePasswordAndSignsIn) {
    RegisterAnnaOn("first");
    const std::string id = Profile().MetaData.Id;
    // A value that a new guest would not have. Finding 77 again on the second device shows that
    // signing in loads the account's stored profile and not just its name.
    Profile().SkillPointsCasual = 77;
    game->Root().PlayerProfileManager->TrySaveProfile();
    game->Capture("account-member");

    OpenAccountOn("second");
    Go("SignIn", Account::SignIn);
    Submit({{"Email", "nobody@example.org"}, {"Password", "powder day"}}, Account::SignIn);
    ExpectRefusal(ServiceError::PlayFabAccountNotFound, {"Email"});
    Submit({{"Email", "anna@example.org"}, {"Password", "forgotten"}}, Account::SignIn);
    ExpectRefusal(ServiceError::PlayFabInvalidEmailOrPassword, {"Email", "Password"});
    game->Capture("account-sign-in");

    Go("Forgot", Account::ResetPassword);
    game->Capture("account-reset");
    Submit({{"Email", "nobody@example.org"}}, Account::ResetPassword);
    ExpectRefusal(ServiceError::PlayFabAccountNotFound, {"Email"});
    Submit({{"Email", "anna@example.org"}}, Account::ResetMailSent);
    game->Capture("account-reset-sent");
    // The outbox names a mail after the account's id, which is why the id was copied before the
    // second launch. The code is the 64 characters that follow the five of "code=".
    const Bytes mail = ReadFile(server.Backend().Outbox / (id + ".txt")).value();
    const std::string code(AsText(mail).substr(AsText(mail).find("code=") + 5, 64));
    // Sets the new password at the server directly, as the linked web page would, so the game
    // learns nothing of it.
    server.Backend().Handle(
        {.Method = "POST", .Path = "/web/password", .Fields = {{"code", code}, {"password", "fresh snow"}}});

    Go("OK", Account::SignIn);
    // Coming back clears the old error and the password but keeps the address, so typing the new
    // password and pressing Enter is enough.
    EXPECT_FALSE(game->IsShown("Error"));
    EXPECT_EQ(game->Find<engine::TextField>("Password").Text(), "");
    game->TypeInto("Password", "fresh snow");
    game->PressKey(engine::Key::Enter);
    game->WaitForPhase(Account::SignedIn);
    game->Capture("account-signed-in");
    Go("OK", Account::Main);
    EXPECT_EQ(game->TextOf("Username"), "Anna");
    EXPECT_EQ(Profile().MetaData.Id, id);
    EXPECT_EQ(Profile().SkillPointsCasual, 77u);
}

TEST_F(AccountJourney, AProviderIsLinkedAndItsConflictResolvedOnAnotherDevice) {
    for (const std::string provider : {"Google", "Apple"}) {
        SCOPED_TRACE(provider);
        const auto signIn = [&](GamePhase outcome) {
            Go(provider, Account::InBrowser);
            // The last opened URL is the sign-in page of this attempt. Answering it at the server
            // stands for the player finishing in the browser while the game waits in InBrowser.
            server.SignIn(OpenedUrls().back(),
                          {{"email", provider + "@example.org"}, {"firstName", "Max"}, {"lastName", provider}});
            game->WaitForPhase(outcome);
        };
        OpenAccountOn(provider + " first");
        signIn(Account::Registered);
        const std::string id = Profile().MetaData.Id;
        EXPECT_TRUE(Profile().MetaData.IsPromoted);

        OpenAccountOn(provider + " second");
        // The second device has a guest account of its own, and the provider's address already
        // belongs to the first. Until the player confirms, the guest's id has to stay in place;
        // confirming switches to the first account.
        signIn(Account::Conflict);
        game->Capture("account-conflict");
        EXPECT_NE(Profile().MetaData.Id, id);
        Submit({}, Account::SignedIn);
        EXPECT_EQ(Profile().MetaData.Id, id);
        EXPECT_EQ(Profile().DisplayName(), "Max " + provider);
    }
}

TEST_F(AccountJourney, ASignInInTheBrowserCanBeCancelledOrRunOut) {
    OpenAccountOn("device");
    Go("Google", Account::InBrowser);
    game->Capture("account-in-browser");
    Go("Cancel", Account::Main);
    // Longer than the sign-in may take, so the time limit of the cancelled attempt would have
    // passed and must not show an error. The next attempt is left to run into that limit.
    game->Wait(70);
    EXPECT_FALSE(game->IsShown("Error"));

    Go("Google", Account::InBrowser);
    game->WaitForPhase(Account::Main, 70);
    ExpectRefusal(ServiceError::AuthenticationGoogleLoginFailed);
    game->Capture("account-guest-error");

    game->GetWorld().Use<engine::Device>().IsInternetReachable = [] { return false; };
    game->WaitFor("NoConnection", 30);
    EXPECT_FALSE(game->IsShown("Guest"));
    game->Capture("account-offline");
}

TEST_F(AccountJourney, RenamingKeepsARefusedNameOnceAndSendsNothingForTheSameName) {
    // Puts a foreign account with this name straight into the store, without a game of its own.
    server.Store().Accounts.SetDisplayName(server.Store().Accounts.Create({}), "Taken");
    RegisterAnnaOn("device");
    Go("Rename", Account::Rename);
    game->Capture("account-rename");
    // The count so far includes the registration, so the checks compare against it and not against
    // zero. Confirming the prefilled "Anna" must leave it as it is.
    const std::size_t changes = server.Requests("DisplayName").size();
    Submit({}, Account::Main);
    EXPECT_EQ(server.Requests("DisplayName").size(), changes);

    Go("Rename", Account::Rename);
    Submit({{"Name", "Taken"}}, Account::Rename);
    ExpectRefusal(ServiceError::AuthenticationDisplayNameNotAvailable, {"Name"});
    EXPECT_EQ(game->Find<engine::TextField>("Name").Text(), "Taken");
    Go("Cancel", Account::Main);
    Go("Rename", Account::Rename);
    EXPECT_EQ(game->Find<engine::TextField>("Name").Text(), "Anna");

    Submit({{"Name", "Annika"}}, Account::Main);
    EXPECT_EQ(game->TextOf("Username"), "Annika");
    // Also shows that the filter does match renaming requests; otherwise the equality above would
    // prove nothing.
    EXPECT_GT(server.Requests("DisplayName").size(), changes);
}

TEST_F(AccountJourney, LoggingOutKeepsTheAccountAndDeletingDoesNot) {
    RegisterAnnaOn("device");
    const std::string anna = Profile().MetaData.Id;
    Profile().SkillPointsCasual = 77;
    game->Root().PlayerProfileManager->TrySaveProfile();
    Go("Logout", Account::Logout);
    game->Capture("account-logout");
    Submit({}, Account::LoggedOut);
    game->Capture("account-logged-out");
    // Gives anything that might start the game again half a minute to do so.
    game->Wait(30);
    ExpectOnlyTheExit();

    // The same folder as before, yet logging out has cut it off from Anna: the launch gets a new
    // guest with another id and no points.
    OpenAccountOn("device");
    const std::string guest = Profile().MetaData.Id;
    EXPECT_NE(guest, anna);
    EXPECT_EQ(Profile().SkillPointsCasual, 0u);
    Go("Delete", Account::Delete);
    // Only the first deletion is answered with a 500. It leaves the player on the same screen with
    // an error, and confirming again gets through.
    server.Inject(Endpoints::DeleteUser, Fault::Answer(500), 1);
    Submit({}, Account::Delete);
    ExpectRefusal(ServiceError::AuthenticationAccountDeletionFailed);
    game->Capture("account-delete");
    Submit({}, Account::Deleted);
    game->Capture("account-deleted");
    ExpectOnlyTheExit();
    EXPECT_FALSE(server.Store().Accounts.Find(guest));
    EXPECT_TRUE(server.Store().Accounts.Find(anna));
}

TEST_F(AccountJourney, ThePolicyHoldsTheFirstLaunchUntilBothBoxesAreTickedAndSaved) {
    Launch("device", true);
    game->WaitForPhase(Account::NewPolicy);
    game->Capture("policy");
    TapLink("Terms", "terms");
    TapLink("Privacy", "privacy");
    EXPECT_THAT(OpenedUrls(), ElementsAre(server.Url() + Endpoints::Terms, server.Url() + Endpoints::Privacy));
    TapLink("Refusal", "account");
    game->WaitForPhase(Account::Delete);
    Go("Cancel", Account::NewPolicy);

    // Each pass checks the button before ticking its box, so the second pass proves that one box
    // alone does not enable it.
    for (const char* box : {"Terms", "Privacy"}) {
        game->Wait(0.5);
        EXPECT_FALSE(game->Find("Confirm").IsInteractable());
        const engine::Rect row = game->Find(box).ScreenRect();
        // Taps 40 pixels from the right end of the row, since its text holds a link that a tap
        // could open instead of ticking the box.
        game->TapAt({row.Max.x - 40, row.Center().y});
    }
    server.Inject(Endpoints::AgreeToPolicy, Fault::Answer(500), 1);
    game->Tap("Confirm");
    game->WaitFor("Error");
    ExpectRefusal(ServiceError::AuthenticationPolicyAgreementFailed);
    EXPECT_FALSE(game->Root().Startup->IsComplete());
    Submit({}, Account::Idle);
    game->WaitUntil([&] { return game->Root().Startup->IsComplete(); }, "start-up");

    // Nothing is tapped in this launch. If the agreement had not been kept, the policy would hold
    // the start-up and the wait would run out.
    Launch("device", true);
    game->WaitUntil([&] { return game->Root().Startup->IsComplete(); }, "a start-up without the policy");
}

TEST_F(AccountJourney, ANewerPolicyIsAskedForAgainAndAnOldBuildIsSentToTheStore) {
    OpenAccountOn("device");
    server.SetTitleData("latest-policy", "2024-06-01T00:00:00Z");
    Launch("device");
    game->WaitForPhase(Account::NewPolicy);
    game->ReachMainMenu();
    EXPECT_TRUE(game->IsShown("MainMenu"));

    server.SetTitleData("minimum-client-version", "99.0");
    Launch("device");
    game->WaitForPhase(Popup::RequiredUpdate);
    game->Capture("required-update");
    game->Tap("Update");
    EXPECT_THAT(OpenedUrls(), ElementsAre(game->Root().Config.AppStoreUrl.Value()));
    ExpectOnlyTheExit();
}

TEST_F(AccountJourney, UnreadNewsOpenOnce) {
    OpenAccountOn("device");
    auto& news = server.Backend().Title.News;
    server::News latest = news.back();
    // One minute later than the former first entry makes this copy the newest of the three.
    latest.Timestamp = news.front().Timestamp + std::chrono::minutes(1);
    server::News withoutPicture = news.front();
    withoutPicture.Image = "nothing";
    // The list on the right is built from copies before the vector is overwritten, so it may read
    // news.front() of the vector it replaces.
    news = {latest, news.front(), withoutPicture};

    const auto marksAsRead = [](const server::Request& request) {
        return request.Path.ends_with("/UpdateUserData") &&
               request.Body.find(HostedKeys::NewsfeedRead) != std::string::npos;
    };
    // Holds back the request that marks the news as read, so the unread marker can be seen after
    // closing and seen to vanish once the server releases it.
    server.Inject(marksAsRead, Fault::Hold());
    Launch("device");
    game->WaitForPhase(Popup::News);
    game->WaitFor("Newsfeed/List/Content");
    game->Capture("news");
    EXPECT_FALSE(game->IsShown("Newsfeed/Loading"));
    const auto& entries = game->Find("Newsfeed/List/Content").Object().Children();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_TRUE(entries[0]->Find("Picture")->IsActive());
    EXPECT_FALSE(entries[2]->Find("Picture")->IsActive());
    // The texts change with the next load, in the account's language; the date at once.
    const auto date = [&entries] { return entries[0]->Find("Date")->Get<engine::Label>()->Text(); };
    auto& languages = game->GetWorld().Use<engine::Localization>();
    // The English date has no dot and the German one does, which tells the two formats apart
    // without fixing either. The lambda reads the label anew on each call.
    EXPECT_EQ(date().find('.'), std::string::npos);
    languages.SelectLocale("de");
    EXPECT_NE(date().find('.'), std::string::npos);
    languages.SelectLocale("en-GB");
    Go("Close", Popup::Idle);
    EXPECT_TRUE(game->IsShown("News/Unread"));
    server.Release();
    game->WaitUntil([&] { return !game->IsShown("News/Unread"); }, "the marker to go");

    Launch("device");
    game->WaitUntil([&] { return game->Root().Newsfeed->IsLoaded(); }, "the news");
    game->Wait(2);
    EXPECT_TRUE(game->Root().IsCurrentPhase(Popup::Idle));

    // A reload while the pictures of the first load are still under way, whose own pictures come a frame later:
    // the list waits for those, and the first list's pictures do not count for it.
    Newsfeed& newsfeed = *game->Root().Newsfeed;
    // Sets and updates the phase by hand instead of waiting for it, so no frame passes and the
    // pictures of this first load are still pending at the checks below.
    game->Root().SetGamePhase(Popup::News);
    game->Root().UpdatePhases();
    const engine::SceneObject* screen = game->GetWorld().Permanent().Find("Newsfeed");
    ASSERT_TRUE(screen && screen->Find("Content"));
    ASSERT_EQ(screen->Find("Content")->Children().size(), 3u);
    // Runs at the start of the next frame and disconnects itself first, so there is just one
    // reload. The handler may refer to reload because it is not called before Step, when the
    // connection has been assigned.
    Connection reload = game->GetWorld().FrameStarting.Subscribe([&] {
        reload.Disconnect();
        for (const NewsfeedItem& item : newsfeed.NewsfeedItems()) {
            const auto picture = engine::Texture::Solid(engine::Color(0.2f, 0.4f, 0.8f, 1.0f));
            game->GetWorld().Use<engine::Assets>().Register<engine::Texture>(item.Body.ImageGuid,
                                                                             [picture] { return picture; });
        }
        newsfeed.NewsLoaded.Raise();
    });
    game->Step();
    EXPECT_FALSE(game->IsShown("Newsfeed/List/Content"));
    EXPECT_TRUE(game->IsShown("Newsfeed/Loading"));
    game->WaitFor("Newsfeed/List/Content");
    // Three and not six: the reload replaces the entries of the first load.
    EXPECT_EQ(game->Find("Newsfeed/List/Content").Object().Children().size(), 3u);
}

} // namespace
} // namespace vellora::test
