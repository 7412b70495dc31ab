#include "base/Files.h"
#include "online/TestDevice.h"
#include "online/TestServer.h"
#include "server/store/Secrets.h"
#include "server/store/Store.h"
#include "services/backend/hosted/AccountOperations.h"
#include "services/backend/hosted/DataOperations.h"
#include "services/backend/hosted/EntityOperations.h"
#include "services/backend/hosted/HostedClient.h"
#include "services/backend/hosted/LoginOperations.h"
#include "services/backend/rest/Endpoints.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <future>

namespace vellora::test {
namespace {

using enum PlayFabErrorCode;
using namespace std::chrono_literals;

constexpr const char* Email = "anna@example.org";
constexpr const char* Password = "powder day";
constexpr const char* Attacker = "192.0.2.66";

/// A device whose account has an e-mail address and a password, and requests sent to the server without the network,
/// from an address that the test chooses.
class ServerLimits : public testing::Test {
protected:
    auto Call(const auto& request) { return device.Await(device.Registry().HostedClient().Call(request)); }

    void SetUp() override {
        device.Start();
        ASSERT_TRUE(Call(Hosted::AddUsernamePassword{device.PlayerId(), Email, Password}));
    }

    template <typename Operation>
    PlayFabResult<typename Operation::Result> Send(const Operation& request, std::string address = Attacker,
                                                   std::map<std::string, std::string> headers = {}) {
        const server::Response response =
            server.Backend().Handle({.Method = "POST",
                                     .Path = fmt::format("{}VELLORA/{}", Endpoints::Hosted, Operation::Kind.Name),
                                     .Address = std::move(address),
                                     .Headers = std::move(headers),
                                     .Body = Serialization::Serialize(request, Serialization::Layout::OneLine)});
        using Result = PlayFabResult<typename Operation::Result>;
        return Serialization::Deserialize<Result>(response.Body).value_or(Result{});
    }

    auto LogIn(std::string password, std::string address = Attacker, std::string email = Email) {
        return Send(Hosted::LoginWithEmailAddress{.Email = std::move(email), .Password = std::move(password)},
                    std::move(address));
    }

    TemporaryFolder homes;
    engine::ManualClock clock;
    TestServer server{&clock};
    TestDevice device{homes.Path() / "first", server.Url()};
};

TEST_F(ServerLimits, FailedLoginsOfAnAccountWaitLongerAndLongerAndASuccessForgetsThem) {
    for (int failure = 0; failure < 5; ++failure) {
        EXPECT_TRUE(LogIn("wrong guess").Is(InvalidEmailOrPassword)) << failure;
    }
    // The right password does not help while the account waits, and nothing is hashed for it.
    EXPECT_TRUE(LogIn(Password, "198.51.100.7").Is(TooManyAttempts));
    clock.Advance(1s);
    EXPECT_TRUE(LogIn("wrong guess").Is(InvalidEmailOrPassword));
    clock.Advance(1s);
    EXPECT_TRUE(LogIn("wrong guess").Is(TooManyAttempts));
    clock.Advance(1s);
    EXPECT_TRUE(LogIn(Password));
    EXPECT_TRUE(LogIn("wrong guess").Is(InvalidEmailOrPassword));
    // An unknown address still says so, which the game tells apart.
    EXPECT_TRUE(LogIn(Password, Attacker, "nobody@example.org").Is(AccountNotFound));
}

TEST_F(ServerLimits, GuessesSentTogetherWaitAsIfSentOneAfterAnother) {
    std::vector<std::future<bool>> guesses;
    for (int guess = 0; guess < 8; ++guess) {
        guesses.push_back(std::async(std::launch::async, [this] { return LogIn("wrong guess").Is(TooManyAttempts); }));
    }
    const auto waited = std::count_if(guesses.begin(), guesses.end(), [](auto& guess) { return guess.get(); });
    EXPECT_EQ(waited, 3);
}

TEST(LoginThrottle, AnAddressThatFailsAtManyAccountsWaitsForEachAndForgetsInADay) {
    const server::Limits limits;
    server::LoginThrottle throttle(limits);
    const server::Time start{std::chrono::days(20000)};
    for (int account = 0; account < limits.FreeFailuresPerAddress; ++account) {
        EXPECT_EQ(throttle.Admit(std::to_string(account), Attacker, start), 0s) << account;
    }
    EXPECT_EQ(throttle.Admit("fresh", Attacker, start), 1s);
    EXPECT_EQ(throttle.Admit("fresh", "198.51.100.7", start), 0s);
    EXPECT_EQ(throttle.Admit("other", Attacker, start + 1s), 0s);
    EXPECT_EQ(throttle.Admit("other", Attacker, start + 2s), 1s);
    EXPECT_EQ(throttle.Admit("other", Attacker, start + limits.FailureMemory), 0s);
}

TEST_F(ServerLimits, NoRequestWaitsForAPasswordToBeHashed) {
    server::Turns& hashing = server.Backend().Guards.Hashing;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::vector<std::future<void>> holders;
    for (int place = 0; place < server::Limits{}.ConcurrentHashes; ++place) {
        holders.push_back(std::async(std::launch::async, [&] { hashing.Run([&] { released.wait(); }); }));
    }
    auto login = std::async(std::launch::async, [this] { return bool(LogIn(Password)); });
    const auto giveUp = std::chrono::steady_clock::now() + 10s;
    while (hashing.Busy() <= server::Limits{}.ConcurrentHashes && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::yield();
    }

    auto inventory = std::async(std::launch::async, [this] { return bool(Call(Hosted::GetUserInventory{})); });
    EXPECT_EQ(inventory.wait_for(10s), std::future_status::ready);
    release.set_value();
    EXPECT_TRUE(inventory.get());
    EXPECT_TRUE(login.get());
}

TEST_F(ServerLimits, ATicketEndsAWeekAfterItsLastUse) {
    const auto works = [this] { return bool(Call(Hosted::GetUserData{{"diary"}})); };
    clock.Advance(6 * 24h);
    EXPECT_TRUE(works());
    clock.Advance(6 * 24h);
    EXPECT_TRUE(works());
    clock.Advance(7 * 24h + 1s);
    EXPECT_FALSE(works());
    EXPECT_EQ(device.Await(device.Registry().ServiceClient().PostAsync(Endpoints::AgreeToPolicy)).Status, 401u);
}

TEST_F(ServerLimits, ResetMailsAreAFewAnHourAndOnlyTheLatestCodeWorks) {
    const auto mailCode = [this] {
        const std::string mail(AsText(ReadFile(server.Backend().Outbox / (device.PlayerId() + ".txt")).value()));
        return mail.substr(mail.find("code=") + 5, 64);
    };
    const auto reset = [this](const std::string& code) {
        const server::Request form{
            .Method = "POST", .Path = "/web/password", .Fields = {{"code", code}, {"password", "fresh snow"}}};
        return server.Backend().Handle(form).Status;
    };
    std::vector<std::string> codes;
    for (int mail = 0; mail < 3; ++mail) {
        EXPECT_TRUE(Call(Hosted::SendAccountRecoveryEmail{Email, "VELLORA"}));
        codes.push_back(mailCode());
    }
    EXPECT_TRUE(Call(Hosted::SendAccountRecoveryEmail{Email, "VELLORA"}).Is(TooManyAttempts));
    EXPECT_EQ(mailCode(), codes.back());
    EXPECT_EQ(reset(codes.front()), 400);

    clock.Advance(1h);
    EXPECT_TRUE(Call(Hosted::SendAccountRecoveryEmail{Email, "VELLORA"}));
    EXPECT_EQ(reset(mailCode()), 200);
}

TEST_F(ServerLimits, ClaimIdsAreEachAccountsOwn) {
    TestDevice other(homes.Path() / "second", server.Url());
    other.Start();
    const auto claim = [](TestDevice& claimant, int shards) {
        const InventoryClaim record{"shared-claim-id", shards};
        return claimant.Await(claimant.Registry().ServiceClient().PostAsync(Endpoints::InventoryClaim, record)).Status;
    };
    EXPECT_EQ(claim(device, 50), 200u);
    EXPECT_EQ(claim(other, 30), 200u);
    EXPECT_EQ(claim(other, 30), 200u);
    EXPECT_EQ(other.Await(other.Api().GetInventory())->VirtualCurrency.at("SH"), 30);
    EXPECT_EQ(device.Await(device.Api().GetInventory())->VirtualCurrency.at("SH"), 50);
}

TEST_F(ServerLimits, FileTokensAreStoredOnlyAsHashes) {
    ASSERT_TRUE(device.Await(device.Api().UploadFile("PlayerProfile", "text")));
    const EntityKey entity{device.PlayerId(), "title_player_account"};
    const std::string upload = Call(Hosted::InitiateFileUploads{entity, {"Notes"}})->UploadDetails.at(0).UploadUrl;
    const std::string download = Call(Hosted::GetFiles{entity})->Metadata.at("PlayerProfile").DownloadUrl;
    std::string stored;
    for (const char* table : {"SELECT * FROM files", "SELECT * FROM uploads"}) {
        for (const server::Row& row : server.Store().Tables.Query(table)) {
            stored += fmt::format("{}", fmt::join(row.Columns, "|"));
        }
    }
    ASSERT_THAT(stored, testing::HasSubstr("text"));
    for (const std::string& address : {upload, download}) {
        const std::string token = address.substr(address.rfind('/') + 1);
        EXPECT_EQ(stored.find(token), std::string::npos);
    }
    EXPECT_EQ(device.Await(device.Api().GetFileByMetdataUrl(download)), "text");
    EXPECT_TRUE(device.Await(device.Registry().HostedClient().Upload(upload, "notes")));
}

TEST(Store, OpensTheFirstLayoutKeepingItsClaimsAndFilesButNoToken) {
    const TemporaryFolder folder;
    {
        const server::Database first(folder.Path() / "server.db", R"(
CREATE TABLE accounts (id TEXT PRIMARY KEY, created INTEGER NOT NULL, last_login INTEGER NOT NULL,
    display_name TEXT UNIQUE COLLATE NOCASE, username TEXT UNIQUE COLLATE NOCASE, email TEXT UNIQUE COLLATE NOCASE,
    password_hash TEXT, shards INTEGER NOT NULL DEFAULT 0 CHECK (shards >= 0));
CREATE TABLE sessions (ticket_hash TEXT PRIMARY KEY, entity_token_hash TEXT NOT NULL UNIQUE,
    account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE);
CREATE TABLE files (account TEXT REFERENCES accounts ON DELETE CASCADE, name TEXT, token TEXT NOT NULL UNIQUE,
    body TEXT NOT NULL, PRIMARY KEY (account, name));
CREATE TABLE uploads (account TEXT REFERENCES accounts ON DELETE CASCADE, name TEXT, token TEXT NOT NULL UNIQUE,
    body TEXT, PRIMARY KEY (account, name));
CREATE TABLE claims (id TEXT PRIMARY KEY, account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE);
INSERT INTO accounts (id, created, last_login) VALUES ('A', 0, 0), ('B', 0, 0);
INSERT INTO sessions VALUES ('ticket hash', 'entity token hash', 'A');
INSERT INTO files VALUES ('A', 'PlayerProfile', 'plain-token', 'profile');
INSERT INTO uploads VALUES ('A', 'Notes', 'plain-upload', NULL);
INSERT INTO claims VALUES ('claim-1', 'A');
)");
    }
    server::Store store(folder.Path());
    EXPECT_FALSE(store.Economy.RecordClaim("A", "claim-1"));
    EXPECT_TRUE(store.Economy.RecordClaim("B", "claim-1"));
    EXPECT_FALSE(store.PlayerData.Download("plain-token"));
    EXPECT_FALSE(store.PlayerData.ReceiveUpload("plain-upload", "notes"));
    EXPECT_EQ(store.PlayerData.Download(store.PlayerData.Files("A").at("PlayerProfile")), "profile");
    EXPECT_EQ(store.Tables.QueryText("SELECT last_used FROM sessions"), "0");
}

} // namespace
} // namespace vellora::test
