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

#include <algorithm>
#include <future>
#include <initializer_list>
#include <latch>

namespace vellora::test {
namespace {

using enum PlayFabErrorCode;
using namespace std::chrono_literals;

constexpr const char* Email = "anna@example.org";
constexpr const char* Password = "powder day";
constexpr const char* Attacker = "192.0.2.66";
constexpr const char* Owner = "198.51.100.7";

/// Keeps threads of a pool busy, and as much of its queue full as asked, until it is released or goes.
class Holding {
public:
    Holding(server::WorkerPool& pool, int threads, int queued = 0) {
        std::latch started(threads);
        for (int thread = 0; thread < threads; ++thread) {
            const bool isPosted = pool.TryPost([&started, released = released] {
                started.count_down();
                released.wait();
            });
            if (!isPosted) {
                ADD_FAILURE() << "The pool turned away the work that was to hold thread " << thread;
                started.count_down();
            }
        }
        started.wait();
        for (int place = 0; place < queued; ++place) {
            EXPECT_TRUE(pool.TryPost([released = released] { released.wait(); })) << "place " << place;
        }
    }
    ~Holding() { Release(); }
    Holding(const Holding&) = delete;
    Holding& operator=(const Holding&) = delete;

    void Release() {
        if (!isReleased) {
            release.set_value();
            isReleased = true;
        }
    }

private:
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    bool isReleased = false;
};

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
    server::Response Answer(const Operation& request, std::string address = Attacker,
                            std::map<std::string, std::string> headers = {}) {
        return server.Backend().Handle({.Method = "POST",
                                        .Path = fmt::format("{}VELLORA/{}", Endpoints::Hosted, Operation::Kind.Name),
                                        .Address = std::move(address),
                                        .Headers = std::move(headers),
                                        .Body = Serialization::Serialize(request, Serialization::Layout::OneLine)});
    }

    template <typename Operation>
    PlayFabResult<typename Operation::Result> Send(const Operation& request, std::string address = Attacker,
                                                   std::map<std::string, std::string> headers = {}) {
        using Result = PlayFabResult<typename Operation::Result>;
        return Serialization::Deserialize<Result>(Answer(request, std::move(address), std::move(headers)).Body)
            .value_or(Result{});
    }

    /// Hands the request to the server as the transport does, and gives its answer when it comes.
    std::future<server::Response> Serve(server::Request request) {
        auto answer = std::make_shared<std::promise<server::Response>>();
        std::future<server::Response> answered = answer->get_future();
        server.Backend().Serve(std::move(request),
                               [answer](server::Response response) { answer->set_value(std::move(response)); });
        return answered;
    }

    template <typename Operation>
    std::future<server::Response> Serve(const Operation& request, std::string address) {
        return Serve({.Method = "POST",
                      .Path = fmt::format("{}VELLORA/{}", Endpoints::Hosted, Operation::Kind.Name),
                      .Address = std::move(address),
                      .Body = Serialization::Serialize(request, Serialization::Layout::OneLine)});
    }

    /// Waits, for a while, until the pools have nothing to do: what a test held there has run.
    static void WaitFor(std::initializer_list<const server::WorkerPool*> pools) {
        const auto giveUp = std::chrono::steady_clock::now() + 10s;
        const auto isBusy = [](const server::WorkerPool* pool) { return pool->Busy() > 0; };
        while (std::any_of(pools.begin(), pools.end(), isBusy) && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::yield();
        }
    }

    void WaitForTheWorkers() {
        const server::Backend& backend = server.Backend();
        WaitFor({&backend.Requests, &backend.Uses, &backend.Hashing, &backend.Verifying});
    }

    /// Once the request workers are idle, expects `count` of the answers to have come already, each a 503 that says
    /// when to come back, and leaves only the others to wait for. The pool of the slow step stays held meanwhile.
    void ExpectTurnedAwayAtOnce(std::vector<std::future<server::Response>>& answers, int count) {
        WaitFor({&server.Backend().Requests});
        int turnedAway = 0;
        for (auto& answer : answers) {
            if (answer.wait_for(0s) == std::future_status::ready) {
                const server::Response response = answer.get();
                EXPECT_EQ(response.Status, server::Status::ServiceUnavailable);
                EXPECT_THAT(response.Headers,
                            testing::Contains(std::pair<std::string, std::string>("Retry-After", "1")));
                ++turnedAway;
            }
        }
        EXPECT_EQ(turnedAway, count);
    }

    /// The code of the latest mail sent to the device's account.
    std::string MailedCode() {
        const std::string mail(AsText(ReadFile(server.Backend().Outbox / (device.PlayerId() + ".txt")).value()));
        return mail.substr(mail.find("code=") + 5, 64);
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

TEST_F(ServerLimits, FailedLoginsWaitLongerAndLongerButNeverKeepTheOwnerOut) {
    for (int failure = 0; failure < 5; ++failure) {
        EXPECT_TRUE(LogIn("wrong guess").Is(InvalidEmailOrPassword)) << failure;
    }
    // The right password does not help the guesser while he waits, and nothing is hashed for it.
    EXPECT_TRUE(LogIn(Password).Is(TooManyAttempts));
    clock.Advance(1s);
    EXPECT_TRUE(LogIn("wrong guess").Is(InvalidEmailOrPassword));
    clock.Advance(1s);
    EXPECT_TRUE(LogIn("wrong guess").Is(TooManyAttempts));
    // The owner, from an address that has not failed, does not wait for him, and his login forgets the failures.
    EXPECT_TRUE(LogIn(Password, Owner));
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

TEST_F(ServerLimits, AnAddressMakesOnlyAFewAccountsAnHour) {
    const int share = server::Limits{}.AccountsPerAddressPerHour;
    const auto logIn = [this](int device, const char* address) {
        return Send(Hosted::LoginWithAndroidDeviceID{fmt::format("device-{:016}", device), true}, address);
    };
    for (int device = 0; device < share; ++device) {
        EXPECT_TRUE(logIn(device, Attacker)) << device;
    }
    EXPECT_TRUE(logIn(share, Attacker).Is(TooManyAttempts));
    // It says when to come back, which the transport holds a client that asks again at once to.
    const server::Response refused =
        Answer(Hosted::LoginWithAndroidDeviceID{fmt::format("device-{:016}", share), true}, Attacker);
    EXPECT_EQ(refused.Status, server::Status::TooManyRequests);
    EXPECT_THAT(refused.Headers, testing::Contains(std::pair<std::string, std::string>("Retry-After", "3600")));
    EXPECT_TRUE(logIn(0, Attacker));
    EXPECT_TRUE(logIn(share, Owner));
    clock.Advance(1h);
    EXPECT_TRUE(logIn(share + 1, Attacker));
}

TEST_F(ServerLimits, AnAddressLogsInWithAPasswordOnlyAFewTimesAnHourAndOnlyARightOneCounts) {
    const server::Limits limits;
    const int early = 3;
    for (int login = 0; login < early; ++login) {
        EXPECT_TRUE(LogIn(Password)) << login;
    }
    // Tries turned away for a full queue were never made, as a login or as a failure.
    {
        Holding hashes(server.Backend().Hashing, limits.ConcurrentHashes, limits.QueuedHashes);
        for (int turnedAway = 0; turnedAway <= limits.FreeFailuresPerAccount; ++turnedAway) {
            EXPECT_EQ(Answer(Hosted::LoginWithEmailAddress{.Email = Email, .Password = Password}).Status,
                      server::Status::ServiceUnavailable)
                << turnedAway;
        }
    }
    WaitForTheWorkers();
    // Wrong passwords count among the failures, and the throttle's refusals after them count for nothing else.
    for (int guess = 0; guess < limits.FreeFailuresPerAccount; ++guess) {
        EXPECT_TRUE(LogIn("wrong guess").Is(InvalidEmailOrPassword)) << guess;
    }
    for (int refused = 0; refused < 3; ++refused) {
        EXPECT_TRUE(LogIn(Password).Is(TooManyAttempts)) << refused;
    }
    clock.Advance(1s);
    for (int login = early; login < limits.PasswordLoginsPerAddressPerHour; ++login) {
        EXPECT_TRUE(LogIn(Password)) << login;
    }
    EXPECT_TRUE(LogIn(Password, Owner));
    // Asking again and again past the rate is not guessing.
    for (int retry = 0; retry <= limits.FreeFailuresPerAddress; ++retry) {
        EXPECT_TRUE(LogIn(Password).Is(TooManyAttempts)) << retry;
    }
    clock.Advance(1h);
    EXPECT_TRUE(LogIn("wrong guess").Is(InvalidEmailOrPassword));
    EXPECT_TRUE(LogIn(Password));
}

TEST_F(ServerLimits, AnAddressSetsOnlyAFewPasswordsAnHourAndOneTurnedAwayCountsForNone) {
    const server::Limits limits;
    std::vector<LoginResult> accounts;
    for (int device = 0; device <= limits.NewPasswordsPerAddressPerHour; ++device) {
        accounts.push_back(
            *Send(Hosted::LoginWithAndroidDeviceID{fmt::format("device-{:016}", device), true}, Attacker).Result);
    }
    const auto setPassword = [this, &accounts](int account) {
        return Answer(Hosted::AddUsernamePassword{accounts[account].PlayFabId,
                                                  fmt::format("skier{}@example.org", account), Password},
                      Attacker, {{"x-authorization", accounts[account].SessionTicket}})
            .Status;
    };
    const std::string owner = LogIn(Password, Owner)->SessionTicket;
    ASSERT_TRUE(Send(Hosted::SendAccountRecoveryEmail{Email, "VELLORA"}, Owner, {{"x-authorization", owner}}));
    const server::Request reset{.Method = "POST",
                                .Path = "/web/password",
                                .Address = Attacker,
                                .Fields = {{"code", MailedCode()}, {"password", "fresh snow"}}};
    // Every hash thread busy and its queue full: a new password is turned away at once, whichever way it is set.
    Holding hashes(server.Backend().Hashing, limits.ConcurrentHashes, limits.QueuedHashes);
    EXPECT_EQ(setPassword(0), server::Status::ServiceUnavailable);
    EXPECT_EQ(server.Backend().Handle(reset).Status, server::Status::ServiceUnavailable);
    hashes.Release();
    WaitForTheWorkers();

    for (int account = 0; account < limits.NewPasswordsPerAddressPerHour; ++account) {
        EXPECT_EQ(setPassword(account), server::Status::Ok) << account;
    }
    EXPECT_EQ(setPassword(limits.NewPasswordsPerAddressPerHour), server::Status::TooManyRequests);
}

TEST(Quota, CountsOnlyWhatHappenedAndSaysHowLongToWait) {
    server::Quota quota(2, 1h);
    const server::Time start{std::chrono::days(20000)};
    EXPECT_EQ(quota.Take("a", start), 0s);
    EXPECT_EQ(quota.Take("a", start + 10min), 0s);
    EXPECT_EQ(quota.Take("a", start + 20min), 40min);
    EXPECT_EQ(quota.Take("b", start + 20min), 0s);
    // An upload that found the queue full was never replayed; the one that came after it was.
    quota.GiveBack("a", start);
    EXPECT_EQ(quota.Take("a", start + 20min), 0s);
    EXPECT_EQ(quota.Take("a", start + 1h), 10min);
    EXPECT_EQ(quota.Take("a", start + 70min), 0s);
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

TEST_F(ServerLimits, NoRequestWorkerWaitsForAPasswordToBeHashed) {
    const server::Limits limits;
    Holding hashes(server.Backend().Hashing, limits.ConcurrentHashes);

    // Right passwords from more addresses than there are workers, and from no address that has failed.
    std::vector<std::future<server::Response>> logins;
    for (int login = 0; login < limits.RequestWorkers + limits.QueuedHashes; ++login) {
        const Hosted::LoginWithEmailAddress request{.Email = Email, .Password = Password};
        logins.push_back(Serve(request, fmt::format("198.51.100.{}", login)));
    }
    // A request that a worker answers.
    auto data = std::async(std::launch::async, [this] { return bool(Call(Hosted::GetUserData{{"diary"}})); });
    EXPECT_EQ(data.wait_for(10s), std::future_status::ready);
    // Those that found the queue of hashes full were told so at once, and the others are answered in their turn.
    ExpectTurnedAwayAtOnce(logins, limits.RequestWorkers);
    hashes.Release();
    EXPECT_TRUE(data.get());
    for (auto& login : logins) {
        if (login.valid()) {
            EXPECT_EQ(login.get().Status, server::Status::Ok);
        }
    }
}

TEST_F(ServerLimits, NoRequestWorkerWaitsForAGhostToBeReplayed) {
    const server::Limits limits;
    Holding replays(server.Backend().Verifying, limits.ConcurrentVerifications);

    // More uploads than there are workers, each of which would be replayed: any file goes to the replays' threads,
    // which read it there.
    const std::string ticket =
        Send(Hosted::LoginWithAndroidDeviceID{"0123456789abcdef", true}, Owner).Result.value().SessionTicket;
    std::vector<std::future<server::Response>> uploads;
    for (int upload = 0; upload < limits.RequestWorkers + limits.QueuedVerifications; ++upload) {
        uploads.push_back(Serve({.Method = "POST",
                                 .Path = fmt::format("/ghost/ghost-{}", upload),
                                 .Address = Owner,
                                 .Headers = {{"x-authorization", ticket}},
                                 .Body = "no ghost file"}));
    }
    // A request that a worker answers.
    auto data = std::async(std::launch::async, [this] { return bool(Call(Hosted::GetUserData{{"diary"}})); });
    EXPECT_EQ(data.wait_for(10s), std::future_status::ready);
    // Those past the queue were told so at once; the others are answered in their turn.
    ExpectTurnedAwayAtOnce(uploads, limits.RequestWorkers);
    replays.Release();
    EXPECT_TRUE(data.get());
    for (auto& upload : uploads) {
        if (upload.valid()) {
            EXPECT_EQ(upload.get().Status, server::Status::BadRequest);
        }
    }
}

TEST_F(ServerLimits, ARequestThatOnlyReadsWaitsForNoRequestWorker) {
    const server::Limits limits;
    {
        // Every worker busy and their queue full: a read six days on is answered all the same, and the use of its
        // session, which is due, is kept.
        Holding requests(server.Backend().Requests, limits.RequestWorkers, limits.QueuedRequests);
        clock.Advance(6 * 24h);
        auto inventory = std::async(std::launch::async, [this] { return bool(Call(Hosted::GetUserInventory{})); });
        const bool isAnswered = inventory.wait_for(5s) == std::future_status::ready;
        requests.Release();
        EXPECT_TRUE(isAnswered);
        EXPECT_TRUE(inventory.get());
    }
    WaitForTheWorkers();
    clock.Advance(6 * 24h);
    EXPECT_TRUE(Call(Hosted::GetUserInventory{}));
}

TEST_F(ServerLimits, AReadWaitsNeitherForTheWriterNorForTheUsesOfItsSession) {
    const server::Limits limits;
    const std::string ticket =
        Send(Hosted::LoginWithAndroidDeviceID{"0123456789abcdef", true}, Owner).Result.value().SessionTicket;
    const auto read = [&] {
        return Serve({.Method = "POST",
                      .Path = fmt::format("{}VELLORA/GetUserInventory", Endpoints::Hosted),
                      .Address = Owner,
                      .Headers = {{"x-authorization", ticket}},
                      .Body = "{}"})
            .get()
            .Status;
    };
    clock.Advance(6 * 24h);
    {
        // While the thread that writes the uses is busy, one use of the session waits for it, however many reads find
        // it due.
        Holding uses(server.Backend().Uses, 1);
        for (int turn = 0; turn < 5; ++turn) {
            EXPECT_EQ(read(), server::Status::Ok);
        }
        EXPECT_EQ(server.Backend().Uses.Busy(), 2);
    }
    WaitForTheWorkers();
    // With the writer held and the uses' queue full, a read is answered at once, and its use is dropped.
    std::promise<void> release;
    std::latch isHeld(1);
    std::jthread writer([&] {
        const server::Database::Transaction transaction(server.Backend().Store.Tables);
        isHeld.count_down();
        release.get_future().wait();
    });
    isHeld.wait();
    Holding uses(server.Backend().Uses, 1, limits.QueuedUses);
    clock.Advance(6 * 24h);
    auto answer = std::async(std::launch::async, read);
    const bool isAnswered = answer.wait_for(5s) == std::future_status::ready;
    uses.Release();
    release.set_value();
    EXPECT_TRUE(isAnswered);
    EXPECT_EQ(answer.get(), server::Status::Ok);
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

TEST_F(ServerLimits, AStrangerUsesUpNeitherTheOwnersResetMailsNorHisCode) {
    const auto reset = [this](const std::string& code) {
        const server::Request form{
            .Method = "POST", .Path = "/web/password", .Fields = {{"code", code}, {"password", "fresh snow"}}};
        return server.Backend().Handle(form).Status;
    };
    const auto mail = [this](const std::string& address, const std::string& ticket) {
        return Send(Hosted::SendAccountRecoveryEmail{Email, "VELLORA"}, address, {{"x-authorization", ticket}});
    };
    const std::string owner =
        Send(Hosted::LoginWithEmailAddress{.Email = Email, .Password = Password}, Owner)->SessionTicket;
    const std::string stranger =
        Send(Hosted::LoginWithAndroidDeviceID{std::string(32, 's'), true}, Attacker)->SessionTicket;

    EXPECT_TRUE(mail(Owner, owner));
    const std::string code = MailedCode();
    for (int sent = 0; sent < 3; ++sent) {
        EXPECT_TRUE(mail(Attacker, stranger)) << sent;
    }
    EXPECT_TRUE(mail(Attacker, stranger).Is(TooManyAttempts));
    EXPECT_TRUE(mail(Owner, owner));
    // Every code works until one of them is used.
    const std::string latest = MailedCode();
    EXPECT_EQ(reset(code), 200);
    EXPECT_EQ(reset(latest), 400);

    clock.Advance(1h);
    EXPECT_TRUE(mail(Attacker, stranger));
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
