/*
 * Runs account operations from started test devices against a test server: promotion, recovery,
 * renaming, password reset, logout, deletion and sign-in through a browser page. Each device is
 * also the profile manager of its own account, so what the account service tells the profile lands
 * in its fields, where the tests compare it with the server's store. An operation begins with a
 * callback that collects reports; frames then run until one arrives, and exactly one is expected.
 * The sign-in tests run once for each provider. The last tests cover the address rules alone and
 * the mock backend.
 */
#include "OnlineTest.h"
#include "base/Files.h"
#include "engine/net/HttpClient.h"
#include "engine/tasks/Future.h"
#include "ghost/GhostDataPair.h"
#include "services/accounts/AccountRules.h"
#include "services/accounts/IPlayerProfileManager.h"
#include "services/backend/LocalServiceStorage.h"
#include "services/backend/rest/Endpoints.h"

namespace vellora::test {
namespace {

using enum ServiceError;
using testing::HasSubstr;
using testing::MatchesRegex;

const ServiceResponse Succeeded = ServiceResponse::Succeeded();
constexpr auto Failed = ServiceResponse::Failed;

/// A started device, with the least of a profile manager behind its account.
class Player final : public TestDevice, public IPlayerProfileManager {
public:
    // The fields below are initialised before this body runs, so a call to the profile manager
    // finds them ready.
    Player(const std::filesystem::path& home, const std::string& url) : TestDevice(home, url) {
        Start();
        Account().RegisterPlayerProfileManager(*this);
    }

    IAuthentication& Account() { return Backend().Authentication(); }

    /// Starts an operation without running any frame.
    template <typename Operation, typename... Args>
    auto Begin(Operation operation, Args... args) {
        // Drops the reports of the operation before, so that `Outcome` counts those of the new one
        // alone. A late report of an older operation would still be counted.
        Reports.clear();
        // The callback goes last, so this works for operations that take it as their final
        // parameter. It keeps `this`, so the player must outlive the operation. The result is
        // passed on, which gives the sign-in tests their future.
        return (Account().*operation)(args..., [this](const ServiceResponse& report) { Reports.push_back(report); });
    }

    /// The one report of the operation that has begun.
    ServiceResponse Outcome(double seconds = 1) {
        // Stops at the first report or when the time is up. Settling afterwards gives a second
        // report the chance to arrive, which the count then catches. With no report at all,
        // `at(0)` throws and the test fails.
        RunUntil([this] { return !Reports.empty(); }, seconds);
        Settle();
        EXPECT_EQ(Reports.size(), 1u);
        return Reports.at(0);
    }

    template <typename Operation, typename... Args>
    ServiceResponse Do(Operation operation, Args... args) {
        // Waits for the default of one second. Operations that take longer use `Begin` and
        // `Outcome` themselves.
        Begin(operation, args...);
        return Outcome();
    }

    // The fixed `true` asks for the newsletter, which shows up in `IsSubscribed`. Two promotions
    // with the default name clash while the first account exists.
    ServiceResponse Promote(std::string email, std::string password = "powder day", std::string name = "Anna") {
        return Do(&IAuthentication::PromoteAccountWithEmail, email, password, name, true);
    }

    ServiceResponse Recover(std::string email, std::string password) {
        return Do(&IAuthentication::RecoverAccountWithEmail, email, password);
    }

    PlayerAccountInfoResponse Info() { return Await(Backend().PlayerSynchronization().GetPlayerAccountInfo()).value(); }

    void SetPlayerDisplayName(std::string name) override { Name = name; }
    void UpdatePlayFabData() override {}
    std::string GetPlayerDisplayName() const override { return Name; }
    void DeletePlayerAccountLocal() override { IsWiped = true; }
    // Stays false whatever happens to the account; tests ask the service for the real state
    // through `Info`.
    bool IsPlayerPromoted() const override { return false; }
    engine::Task<> OnPlayerRecovery() override {
        // Notes the id at the moment of the call, which shows that the device already plays as the
        // recovered account when its profile is told.
        RecoveredAs = PlayerId();
        co_return;
    }
    void UpdateNewsletterSubscription(bool subscribed, std::function<void(bool)>) override {
        IsSubscribed = subscribed;
    }
    void DeleteNewsletterAccount() override { IsSubscribed = false; }

    std::vector<ServiceResponse> Reports;
    // A promotion that asks for exactly this name is refused as no change.
    std::string Name = "Skier";
    std::string RecoveredAs;
    bool IsSubscribed = false;
    // Tells that the account service asked for the local data to be deleted, which it must not do
    // after a failed deletion.
    bool IsWiped = false;
};

class Accounts : public OnlineTest {
protected:
    // Starts one more device on the same home folder and returns the id that it logs in with. This
    // shows which account the stored identity leads to after a restart.
    std::string NextStartsPlayerId(std::string_view device) { return Player(Home(device), server.Url()).PlayerId(); }

    // Separate home folders make these two devices with two accounts.
    Player first{Home("first"), server.Url()};
    Player second{Home("second"), server.Url()};
};

TEST_F(Accounts, AnEmailAccountIsRecoveredOnASecondDevice) {
    // The service adds the first four characters of the id to the default name, while the
    // profile's own name stays "Skier".
    EXPECT_EQ(first.Info().DisplayName, "Skier " + first.PlayerId().substr(0, 4));
    EXPECT_FALSE(first.Info().IsPromoted);
    // The blanks around the address and the name are cut before they are stored.
    EXPECT_EQ(first.Promote(" anna@example.org ", "powder day", "  Anna  "), Succeeded);
    EXPECT_TRUE(first.IsSubscribed);
    EXPECT_EQ(server.Store().PlayerData.Get(first.PlayerId(), server::Section::Notes, server::Note::ContactEmail),
              "anna@example.org");

    // The capital A shows that an address is matched without regard to case.
    EXPECT_EQ(second.Recover("Anna@example.org", "powder day"), Succeeded);
    EXPECT_EQ(second.RecoveredAs, first.PlayerId());
    EXPECT_EQ(second.Info().DisplayName, "Anna");
    EXPECT_TRUE(second.Info().IsPromoted);
    // The recovery outlasts a restart: the second device now logs in to the first one's account.
    EXPECT_EQ(NextStartsPlayerId("second"), first.PlayerId());
}

TEST_F(Accounts, EachMistakeHasItsOwnError) {
    ASSERT_EQ(first.Promote("anna@example.org"), Succeeded);
    // Kept to show at the end that none of the failures moved this device to another account.
    const std::string ownId = second.PlayerId();

    EXPECT_EQ(second.Promote("ben@example.org."), Failed(AuthenticationEmailInvalid));
    EXPECT_EQ(second.Promote("ben@example.org", "short"), Failed(AuthenticationPasswordRequirementsFailed));
    // Without its blanks the name is a single character, so the length is judged after the cut.
    EXPECT_EQ(second.Promote("ben@example.org", "powder day", "  B  "),
              Failed(AuthenticationDisplayNameRequirementsFailed));
    EXPECT_EQ(second.Promote("ben@example.org", "powder day", "Skier"),
              Failed(AuthenticationAlreadyCurrentDisplayName));
    // Differs from the first player's "Anna" only in case, which is enough to count as taken.
    EXPECT_EQ(second.Promote("ben@example.org", "powder day", "anna"), Failed(AuthenticationDisplayNameNotAvailable));
    EXPECT_EQ(second.Promote("anna@example.org", "powder day", "Ben"), Failed(PlayFabEmailAddressNotAvailable));
    EXPECT_EQ(second.Recover("anna@example.org", "slush day"), Failed(PlayFabInvalidEmailOrPassword));
    // The length rule holds for new passwords only: on recovery a short one is simply a wrong one.
    EXPECT_EQ(second.Recover("anna@example.org", "x"), Failed(PlayFabInvalidEmailOrPassword));
    EXPECT_EQ(second.Recover("nobody@example.org", "powder day"), Failed(PlayFabAccountNotFound));
    // Unlike a promotion, a reset does not cut blanks, so the leading one makes the address
    // invalid.
    EXPECT_EQ(second.Do(&IAuthentication::StartResetPassword, " anna@example.org"), Failed(AuthenticationEmailInvalid));
    // No sign-in has met a conflict yet, so there is no account to recover.
    EXPECT_EQ(second.Do(&IAuthentication::RecoverAndOverwriteFromGoogle), Failed(Generic));

    // From here on nothing can reach the server. Recovery has only the general error for that,
    // while the other two operations report their own.
    server.Stop();
    EXPECT_EQ(second.Recover("anna@example.org", "powder day"), Failed(Generic));
    EXPECT_EQ(second.Do(&IAuthentication::AgreeToPolicies), Failed(AuthenticationPolicyAgreementFailed));
    EXPECT_EQ(second.Do(&IAuthentication::DeletePlayerAccount), Failed(AuthenticationAccountDeletionFailed));
    EXPECT_EQ(second.PlayerId(), ownId);
    EXPECT_FALSE(second.IsWiped);
}

TEST_F(Accounts, RenamingReachesTheProfileAndTheService) {
    // Without its blanks the name has 16 characters but 19 bytes in UTF-8, and it must arrive
    // whole in both places.
    EXPECT_EQ(first.Do(&IAuthentication::ChangeDisplayName, " Jürgen Großglöck "), Succeeded);
    EXPECT_EQ(first.Name, "Jürgen Großglöck");
    EXPECT_EQ(first.Info().DisplayName, first.Name);
}

TEST_F(Accounts, AMailedLinkResetsThePasswordOnce) {
    ASSERT_EQ(first.Promote("anna@example.org"), Succeeded);
    // The device that asks need not belong to the account; the address alone decides who gets the
    // mail.
    EXPECT_EQ(second.Do(&IAuthentication::StartResetPassword, "anna@example.org"), Succeeded);

    // The outbox names the file after the account that owns the address, so it carries the first
    // player's id.
    const Bytes mail = ReadFile(server.Backend().Outbox / (first.PlayerId() + ".txt")).value();
    // "code=" has five characters, so the code starts five past the match and runs for 64.
    const std::string code(AsText(mail).substr(AsText(mail).find("code=") + 5, 64));
    const server::Request form{
        .Method = "POST", .Path = "/web/password", .Fields = {{"code", code}, {"password", "fresh snow"}}};
    EXPECT_EQ(server.Backend().Handle(form).Status, 200);
    // The same form again is refused, because the first use has spent the code.
    EXPECT_EQ(server.Backend().Handle(form).Status, 400);
    EXPECT_EQ(second.Recover("anna@example.org", "powder day"), Failed(PlayFabInvalidEmailOrPassword));
    EXPECT_EQ(second.Recover("anna@example.org", "fresh snow"), Succeeded);
}

TEST_F(Accounts, LoggingOutEndsTheSessionButKeepsTheAccount) {
    const std::string oldId = first.PlayerId();
    EXPECT_EQ(first.Do(&IAuthentication::LogoutPlayer), Succeeded);
    EXPECT_TRUE(first.IsWiped);
    EXPECT_FALSE(first.Api().IsConnected());
    // The ended session is refused by the client's own calls and also by a direct request to the
    // service, so it can no longer delete the account either.
    EXPECT_TRUE(first.Await(first.Api().GetInventory()).Is(PlayFabErrorCode::NotAuthenticated));
    EXPECT_FALSE(first.Await(first.Api().SetProfileLanguage("de")));
    EXPECT_EQ(first.Await(first.Registry().ServiceClient().PostAsync(Endpoints::DeleteUser)).Status, 401u);

    EXPECT_TRUE(server.Store().Accounts.Find(oldId));
    // The device has let go of its old identity, so its next start gets a new account although the
    // old one still exists.
    EXPECT_NE(NextStartsPlayerId("first"), oldId);
}

TEST_F(Accounts, DeletingRemovesTheAccountAndFreesItsAddress) {
    const std::string oldId = first.PlayerId();
    ASSERT_EQ(first.Promote("anna@example.org"), Succeeded);
    // The uploaded file and the unread reset mail give the deletion something to remove beside the
    // account itself.
    ASSERT_TRUE(first.Await(first.Api().UploadFile("PlayerProfile", "text")));
    ASSERT_EQ(first.Do(&IAuthentication::StartResetPassword, "anna@example.org"), Succeeded);
    EXPECT_EQ(first.Do(&IAuthentication::DeletePlayerAccount), Succeeded);
    EXPECT_TRUE(std::filesystem::is_empty(server.Backend().Outbox));
    EXPECT_TRUE(first.IsWiped);
    EXPECT_FALSE(server.Store().Accounts.Find(oldId));
    EXPECT_TRUE(server.Store().PlayerData.Files(oldId).empty());
    // Uses the same address and the same default name, so both must be free again.
    EXPECT_EQ(second.Promote("anna@example.org"), Succeeded);
}

TEST_F(Accounts, SecretsReachNeitherTheLogNorTheServersFiles) {
    std::string written;
    const Console::Listener listener([&](Console::Level, std::string_view line) { written += line; });
    ASSERT_EQ(first.Promote("anna@example.org"), Succeeded);
    // Cuts a login answer short, so that the failure path writes to the log as well. The assertion
    // on the message makes sure that it did.
    server.Inject("/LoginWithAndroidDeviceID", Fault::CutShort());
    NextStartsPlayerId("first");
    ASSERT_THAT(written, HasSubstr("Failed to login via PlayFab: "));
    // The iterator does not descend into subfolders, so this collects what lies directly beside
    // the outbox.
    for (const auto& file : std::filesystem::directory_iterator(server.Backend().Outbox.parent_path())) {
        written += AsText(ReadFile(file).value());
    }
    // Finding the address proves that the collected text does hold account data. Without this
    // check, a search through nothing would pass.
    ASSERT_NE(written.find("anna@example.org"), std::string::npos);

    // The ticket is taken from a request that the server received, so the search is for the value
    // really in use.
    for (const std::string& secret :
         {first.Registry().LocalServiceStorage().GetDeviceIdSalt(), std::string("powder day"),
          server.Requests("/promote").at(0).Header("x-authorization")}) {
        EXPECT_EQ(written.find(secret), std::string::npos) << secret;
    }
}

// One browser sign-in as a test parameter, with its own operations, error and waiting time.
struct Provider {
    // Ends both the test names and the pending key. GoogleTest allows only letters, digits and
    // underscores in such a name.
    const char* Name;
    // The types come from the Google operations, so those of another provider must have the same
    // signatures.
    decltype(&IAuthentication::PromoteAccountWithGoogle) Promote;
    decltype(&IAuthentication::RecoverAndOverwriteFromGoogle) Recover;
    ServiceError LoginFailed;
    /// Only Google's link wakes the sign-in; Apple's answer is found at the next poll.
    double AnswerSeconds;
};

class SignIn : public Accounts, public testing::WithParamInterface<Provider> {
protected:
    engine::Future<> OpenBrowser(Player& player) {
        // The future ends with the operation even when a cancellation keeps it from reporting.
        const engine::Future<> ended = player.Begin(GetParam().Promote, true, cancellation.get_token());
        player.Settle();
        return ended;
    }

    ServiceResponse SignInAs(Player& player, const std::map<std::string, std::string>& fields) {
        OpenBrowser(player);
        // The server plays the browser on the page that was opened last and returns the link that
        // leads back to the device.
        player.Device.ActivateLink(server.SignIn(player.OpenedUrls.back(), fields));
        return player.Outcome(GetParam().AnswerSeconds);
    }

    // The user data entry under which the answer of a sign-in waits for the device to poll it.
    std::string PendingKey() const { return std::string("pending-auth-") + GetParam().Name; }

    const std::map<std::string, std::string> maximiliane{
        {"email", "max@example.org"}, {"firstName", "Maximiliane"}, {"lastName", "Hinterberger"}};
    // A stop request cannot be taken back, so a test that cancels can start no further sign-in
    // with this source.
    std::stop_source cancellation;
};

INSTANTIATE_TEST_SUITE_P(
    Providers, SignIn,
    testing::Values(Provider{"google", &IAuthentication::PromoteAccountWithGoogle,
                             &IAuthentication::RecoverAndOverwriteFromGoogle, AuthenticationGoogleLoginFailed, 0.1},
                    Provider{"apple", &IAuthentication::PromoteAccountWithApple,
                             &IAuthentication::RecoverAndOverwriteFromApple, AuthenticationAppleLoginFailed, 6.1}),
    [](const auto& test) { return test.param.Name; });

TEST_P(SignIn, PromotesOneDeviceAndOffersRecoveryToTheNext) {
    EXPECT_EQ(SignInAs(first, maximiliane), Succeeded);
    // First and last name together are cut to 16 characters: 11 for "Maximiliane", the blank, and
    // 4 of "Hinterberger".
    EXPECT_EQ(first.Name, "Maximiliane Hint");
    EXPECT_TRUE(first.Info().IsPromoted);
    EXPECT_TRUE(first.IsSubscribed);
    // The answer is removed once it has been used, so a later sign-in cannot pick it up.
    EXPECT_FALSE(server.Store().PlayerData.Get(first.PlayerId(), server::Section::UserData, PendingKey()));

    // The same person is already linked to the first account. The conflict leaves behind what
    // `Recover` needs on the next line.
    EXPECT_EQ(SignInAs(second, maximiliane), ServiceResponse::Conflicted());
    EXPECT_EQ(second.Do(GetParam().Recover), Succeeded);
    EXPECT_EQ(second.RecoveredAs, first.PlayerId());
    EXPECT_EQ(NextStartsPlayerId("second"), first.PlayerId());

    second.Do(&IAuthentication::LogoutPlayer);
    // Logging out has also dropped the kept sign-in, so a second recovery finds nothing.
    EXPECT_EQ(second.Do(GetParam().Recover), Failed(Generic));
}

TEST_P(SignIn, ATakenNameGetsDigitsAndNoNameAtAllKeepsTheOldOne) {
    // Ten refusals use up ten attempts, and the eleventh gets through with four digits in place of
    // the last name, again 16 characters in all.
    server.Inject("/UpdateUserTitleDisplayName", Fault::Answer(400), 10);
    EXPECT_EQ(SignInAs(first, maximiliane), Succeeded);
    EXPECT_THAT(first.Name, MatchesRegex("Maximiliane [0-9]{4}"));

    // With eleven refusals no attempt is left. The sign-in still succeeds and the old name stays.
    server.Inject("/UpdateUserTitleDisplayName", Fault::Answer(400), 11);
    EXPECT_EQ(SignInAs(second, {{"email", "ben@example.org"}, {"firstName", "Ben"}}), Succeeded);
    EXPECT_EQ(second.Name, "Skier");
}

TEST_P(SignIn, FailsOnARefusalAForeignAnswerAndGarbage) {
    EXPECT_EQ(SignInAs(first, {{"error", "access_denied"}}), Failed(GetParam().LoginFailed));

    // The page of the attempt that has just failed. Answering it during the next attempt gives an
    // answer that does not belong to the one running.
    const std::string earlierPage = first.OpenedUrls.back();
    OpenBrowser(first);
    server.SignIn(earlierPage, maximiliane);
    // No link is activated here, so for both providers the answer is found by a poll, hence 6.1
    // seconds.
    EXPECT_EQ(first.Outcome(6.1), Failed(GetParam().LoginFailed));

    // The first is broken JSON, the second is valid JSON that is no object. Both go straight into
    // the store in place of the server's answer.
    for (const char* garbage : {"{broken", "null"}) {
        OpenBrowser(first);
        server.Store().PlayerData.Set(first.PlayerId(), server::Section::UserData, PendingKey(), garbage);
        EXPECT_EQ(first.Outcome(6.1), Failed(GetParam().LoginFailed));
        // An unusable answer is removed too, or the next attempt would find it again.
        EXPECT_FALSE(server.Store().PlayerData.Get(first.PlayerId(), server::Section::UserData, PendingKey()));
    }
    EXPECT_FALSE(first.Info().IsPromoted);
}

TEST_P(SignIn, GivesUpAfterTenPollsAndIsSilentWhenCancelled) {
    OpenBrowser(first);
    // Ten polls over about a minute make six seconds between two of them. After 59 seconds the
    // operation is still waiting, and the failure comes within the next two.
    first.RunFor(59);
    EXPECT_TRUE(first.Reports.empty());
    EXPECT_EQ(first.Outcome(2), Failed(GetParam().LoginFailed));
    EXPECT_EQ(server.Requests("/GetUserData").size(), 10u);

    const engine::Future<> ended = OpenBrowser(first);
    cancellation.request_stop();
    // A single frame is enough to end a cancelled sign-in; it does not wait for the next poll.
    first.Step();
    EXPECT_TRUE(ended.IsDone());
    first.RunFor(70);
    EXPECT_TRUE(first.Reports.empty());
    // One more than before: the second attempt polled once and not again in the 70 seconds after
    // it was cancelled.
    EXPECT_EQ(server.Requests("/GetUserData").size(), 11u);
}

TEST_F(Accounts, AGoogleLinkStandsWhenTheAccountInfoIsIncomplete) {
    server.Inject("/GetPlayerCombinedInfo", Fault::Answer(200, R"({"Result":{"AccountInfo":{}}})"));
    // The ampersand would end the parameter if it were not escaped; the pattern below expects
    // `a%26b`.
    first.Registry().ServicesConfigSource().GoogleClientId = "a&b";
    // A default stop token can never be triggered, so this sign-in cannot be cancelled.
    first.Begin(&IAuthentication::PromoteAccountWithGoogle, false, std::stop_token());
    first.Settle();
    // The state is a 36-character id of hex digits and hyphens, an escaped bar and the player's
    // id.
    EXPECT_THAT(
        first.OpenedUrls.back(),
        MatchesRegex(".*\\?client_id=a%26b&redirect_uri=http%3A[^&]*%2Fauth%2Fgoogle%2Fcallback&response_type=code"
                     "&scope=profile%20email&access_type=offline&state=[-0-9a-f]{36}%7C" +
                     first.PlayerId()));
    server.SignIn(first.OpenedUrls.back(), {{"email", "anna@example.org"}});
    EXPECT_EQ(first.Outcome(6.1), Succeeded);
    // The sign-in counts as a success although no promotion request has followed it.
    EXPECT_TRUE(server.Requests("/promote").empty());
}

TEST(AccountRules, AnAddressIsBare) {
    // A domain needs no dot, a quoted local part may hold a blank, and letters beyond ASCII are
    // accepted.
    for (const char* good :
         {"a@b", "first.last+tag@mail.example.org", "\"a b\"@example.org", "jörg@example.org", "a@[10.0.0.1]"}) {
        EXPECT_TRUE(AccountRules::IsEmailAddress(good)) << good;
    }
    // The line break would begin a new header in a mail. In the last one the backslash escapes the
    // second quote, so the quoted part never closes.
    for (const char* bad :
         {"", "a", "@b", "a@", "a@b.", "a@b@c", " a@b", "a..b@c", "Anna <a@b>", "<a@b>", "a@b\nBcc: c", "\"a\\\"@b"}) {
        EXPECT_FALSE(AccountRules::IsEmailAddress(bad)) << bad;
    }
}

TEST(MockBackend, FailsFourOperationsOnceAndKeepsItsAccountInAFile) {
    const TemporaryFolder home;
    TestDevice device(home.Path(), "");
    const std::filesystem::path file = device.Folders.AppData / "vlr_mock_auth.json";
    // The result is true on failure, so this demands that the write worked. The mock must get
    // along with a file that it cannot parse.
    ASSERT_FALSE(WriteFileAtomically(file, "not json"));
    device.Systems.Config.UseMockBackend.SetValue(1);
    device.Start();

    IAuthentication& account = device.Backend().Authentication();
    std::vector<ServiceResponse> reports;
    const auto report = [&](const ServiceResponse& response) { reports.push_back(response); };
    // Each of the four operations fails on its first call and succeeds on its second,
    // independently of the others.
    for (const ServiceResponse& expected : {Failed(Generic), Succeeded}) {
        reports.clear();
        account.StartResetPassword("", report);
        account.ChangeDisplayName("Anna", report);
        account.PromoteAccountWithApple(false, {}, report);
        account.PromoteAccountWithGoogle(false, {}, report);
        // No frame runs between the calls and this check, so the mock must report before each call
        // returns.
        EXPECT_EQ(reports, std::vector(4, expected));
    }
    // The Google promotion is the last to succeed, so its name replaces "Anna" from the renaming.
    // The broken content is gone.
    EXPECT_EQ(AsText(ReadFile(file).value()), "{\n  \"displayName\": \"Google Name\",\n  \"isRegistered\": false\n}");
    EXPECT_FALSE(
        device.Await(device.Backend().PlayerSynchronization().GetPlayerProfileObject("PlayerProfile")).ReadFailed);
}

TEST(MockBackend, SendsNoGhostAndSaysSo) {
    const TemporaryFolder home;
    TestDevice device(home.Path(), "");
    device.Systems.Config.UseMockBackend.SetValue(1);
    device.Start();
    const engine::Future<bool> taken = device.Backend().UploadGhost("ghost-1", GhostDataPair{.GhostId = "ghost-1"});
    device.Settle();
    // The refusal has to be an answer: the future ends with false instead of staying open, and
    // only a finished one has a result to read.
    ASSERT_TRUE(taken.IsDone());
    EXPECT_FALSE(taken.Result()) << "a caller would take the ghost for one that others can race";
}

} // namespace
} // namespace vellora::test
