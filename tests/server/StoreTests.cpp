/*
 * Exercises the server's SQLite store, and the backend and router above it, mostly for what a read
 * sees while another thread writes. A helper holds a write transaction open on a second thread and
 * tells whether a read can finish before the commit. The snapshot and router tests instead commit
 * from a thread that they join between two reads. The remaining tests look at how often statements
 * are prepared and at the comparison of a ghost file with the stored one.
 */
#include "engine/platform/Clock.h"
#include "server/Backend.h"
#include "server/store/Store.h"
#include "services/backend/hosted/LoginOperations.h"
#include "support/TestFolders.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <atomic>
#include <future>
#include <thread>

namespace vellora::test {
namespace {

using namespace std::chrono_literals;
using Verdict = GhostVerificationStatus;

/// Whether `read` ends while another thread holds a transaction open, in which `write` has run.
bool EndsBesideATransaction(server::Database& database, const std::function<void()>& write,
                            const std::function<void()>& read) {
    // The two promises fix the order: the write has run before the read begins, and the commit
    // waits until the read has ended or 20 seconds have passed.
    std::promise<void> written;
    std::promise<void> done;
    std::atomic<bool> isCommitted = false;
    std::thread writer([&] {
        server::Database::Transaction transaction(database);
        write();
        written.set_value();
        // A guard against a read that waits for this transaction, which would otherwise never end.
        done.get_future().wait_for(20s);
        // Set before the commit, so a read that got free only through the commit finds the flag
        // already true. Set afterwards, such a read could return while the flag was still false.
        isCommitted = true;
        transaction.Commit();
    });
    written.get_future().wait();
    read();
    // Sampled before `done` is fulfilled, because from then on the writer may commit and the flag
    // would no longer tell anything about the read.
    const bool wasOpen = !isCommitted;
    done.set_value();
    // The thread uses this function's locals by reference, so it must end first. The join also
    // means that callers can rely on the commit once this returns.
    writer.join();
    return wasOpen;
}

class StoreTables : public testing::Test {
protected:
    // The order of these members matters: the store lives in the folder and the player in the
    // store, and destruction in reverse closes the store before the folder goes.
    TemporaryFolder folder;
    server::Store store{folder.Path()};
    const std::string player = store.Accounts.Create({});
};

TEST_F(StoreTables, AReadOutsideATransactionWaitsForNoneAndSeesTheLatestCommit) {
    EXPECT_EQ(store.Economy.Shards(player), 0);
    // Starts at -1, so that a read that never ran cannot pass for a balance of 0.
    int shardsInside = -1;
    int shardsBeside = -1;
    const auto write = [&] {
        store.Economy.AddShards(player, 40);
        shardsInside = store.Economy.Shards(player);
    };
    EXPECT_TRUE(EndsBesideATransaction(store.Tables, write, [&] { shardsBeside = store.Economy.Shards(player); }))
        << "the read waited for the transaction";
    EXPECT_EQ(shardsBeside, 0) << "a read sees nothing that is not committed";
    EXPECT_EQ(shardsInside, 40) << "a transaction reads what it has written";
    EXPECT_EQ(store.Economy.Shards(player), 40) << "a read after the commit sees it";
}

TEST_F(StoreTables, ASnapshotSeesOneCommitAndWritesNothing) {
    {
        // The block ends the snapshot, so that the read after it sees the newest commit.
        const server::Database::Snapshot snapshot(store.Tables);
        EXPECT_EQ(store.Economy.Shards(player), 0);
        // Another thread has to write, since writes throw on the one that holds the snapshot. The
        // join puts the commit of 9 shards before the next read, which still gets 0.
        std::thread([&] { store.Economy.AddShards(player, 9); }).join();
        EXPECT_EQ(store.Economy.Shards(player), 0);
        // The refused write leaves nothing behind: the balance at the end is 9, not 10.
        EXPECT_THROW(store.Economy.AddShards(player, 1), std::logic_error);
        EXPECT_THROW(server::Database::Transaction{store.Tables}, std::logic_error);
    }
    EXPECT_EQ(store.Economy.Shards(player), 9);
}

TEST_F(StoreTables, ASessionIsFoundWithoutAWriteUnlessItsUseIsDue) {
    const std::chrono::seconds lifetime = std::chrono::days(7);
    const server::Time opened{std::chrono::hours(1000)};
    const std::string ticket = store.Accounts.OpenSession(player, opened, lifetime);
    std::optional<std::string> found;
    // The write is empty, but the transaction is open all the same. A lookup 30 seconds after the
    // opening ends beside it, so it did not need to write.
    EXPECT_TRUE(EndsBesideATransaction(
        store.Tables, [] {}, [&] { found = store.Accounts.WithTicket(ticket, opened + 30s, lifetime); }));
    EXPECT_EQ(found, player);
    // After two minutes the use is due, and this lookup moves `last_used` to its own time.
    EXPECT_EQ(store.Accounts.WithTicket(ticket, opened + 2min, lifetime), player);
    EXPECT_EQ(store.Tables.QueryText("SELECT last_used FROM sessions"),
              std::to_string((opened + 2min).time_since_epoch().count()));
}

TEST(Backend, AnswersWhatOnlyReadsWhileAnotherRequestHoldsTheWriter) {
    const TemporaryFolder data;
    const engine::ManualClock clock;
    server::Backend backend(data.Path(), InstalledDataFolder() / "content", clock);
    const auto login = Serialization::Deserialize<PlayFabResult<LoginResult>>(
        backend
            .Handle({.Method = "POST",
                     .Path = "/hosted/VELLORA/LoginWithAndroidDeviceID",
                     .Body = R"({"AndroidDeviceId": "0123456789abcdef", "CreateAccount": true})"})
            .Body);
    // The first test is for a body that could be parsed, the second for a login that succeeded;
    // the reference below needs both.
    ASSERT_TRUE(login && *login);
    const LoginResult& session = *login->Result;
    server::Response answer;
    const auto ask = [&] {
        answer = backend.Handle({.Method = "POST",
                                 .Path = "/hosted/VELLORA/GetUserInventory",
                                 .Headers = {{"x-authorization", session.SessionTicket}},
                                 .Body = "{}"});
    };
    const auto write = [&] { backend.Store.Economy.AddShards(session.PlayFabId, 5); };
    // The request is handled on this thread while the 5 shards are not yet committed, so the
    // inventory still reports 0.
    EXPECT_TRUE(EndsBesideATransaction(backend.Store.Tables, write, ask));
    EXPECT_EQ(answer.Status, 200);
    EXPECT_THAT(answer.Body, testing::HasSubstr(R"("SH":0)"));
}

/// A route that only reads sees one commit throughout, as the inventory's balance and items must.
TEST(Router, ARouteThatOnlyReadsSeesOneCommitThroughout) {
    const TemporaryFolder data;
    const engine::ManualClock clock;
    server::Backend backend(data.Path(), InstalledDataFolder() / "content", clock);
    const std::string player = backend.Store.Accounts.Create({});
    const server::GhostVerifier verifier(InstalledDataFolder() / "content");
    server::Router router;
    // The same handler runs under both kinds of locking, so a difference in the answers comes from
    // the locking alone.
    for (const auto locking : {server::Router::Locking::Reading, server::Router::Locking::Manual}) {
        router.Add(
            "GET", locking == server::Router::Locking::Reading ? "/reading" : "/manual", Hosted::Access::Open,
            [&player](server::Call& call) {
                const std::int32_t before = call.Store.Economy.Shards(player);
                // A claim booked by another request, between the two reads.
                std::thread([&] { call.Store.Economy.AddShards(player, 10); }).join();
                return server::Response{.Body = fmt::format("{} {}", before, call.Store.Economy.Shards(player))};
            },
            locking);
    }
    const auto ask = [&](std::string path) {
        const server::Request request{.Method = "GET", .Path = std::move(path)};
        server::Call call{request, backend.Store, backend.Title, verifier, backend.Guards, backend.Outbox, {}, {}};
        const server::Outcome outcome = router.Dispatch(call);
        // `std::get` throws if the outcome holds anything but a response, which fails the test.
        return std::get<server::Response>(outcome).Body;
    };
    // The order of the two requests counts. The first reads 0 twice although 10 shards are added
    // in between; the second starts from those 10 and sees its own 10 more.
    EXPECT_EQ(ask("/reading"), "0 0");
    EXPECT_EQ(ask("/manual"), "10 20") << "outside a snapshot each read sees the latest commit";
}

TEST_F(StoreTables, PreparesEachStatementOnceOnEachConnection) {
    // Each turn runs one update and one read. A statement prepared anew each turn would not reach
    // a run count of 5.
    for (int turn = 0; turn < 5; ++turn) {
        store.Economy.AddShards(player, 1);
        EXPECT_EQ(store.Economy.Shards(player), turn + 1);
    }
    // SQLite lists the statements that a connection keeps prepared, with how often each has run.
    const auto runs = [this](std::string_view start) {
        return store.Tables.QueryText("SELECT run FROM sqlite_stmt WHERE sql LIKE ?", {std::string(start) + "%"});
    };
    EXPECT_EQ(runs("SELECT shards FROM accounts"), "5") << "on the thread's reader";
    // Inside a transaction queries go to the writer's connection, so the same question now lists
    // the writer's statements instead of the reader's.
    const server::Database::Transaction transaction(store.Tables);
    EXPECT_EQ(runs("UPDATE accounts SET shards"), "5") << "on the writer";
}

TEST_F(StoreTables, ComparesAGhostSentAgainWithTheKeptFileInTheDatabase) {
    // The explicit length of 9 keeps the zero byte, at which a plain C string would end after
    // "gvlr".
    const std::string file = std::string("gvlr\0head", 9) + std::string(200'000, 'x');
    store.Ghosts.Add({"kept", player, "run-1", Verdict::Success, file});
    store.Ghosts.Add({"failed", player, "run-2", Verdict::Fail, ""});
    // The third and fourth cases match the kept file up to its zero byte, so a comparison that
    // stopped there would wrongly accept them. A ghost kept without a file agrees with whatever is
    // sent, and an unknown id gives no answer at all.
    const struct {
        const char* Id;
        std::string File;
        std::optional<bool> IsSame;
    } cases[] = {
        {"kept", file, true},
        {"kept", file + "x", false},
        {"kept", std::string("gvlr\0hear", 9) + file.substr(9), false},
        {"kept", file.substr(0, 4), false},
        {"failed", file, true},
        {"unknown", file, std::nullopt},
    };
    for (const auto& [id, sent, isSame] : cases) {
        const std::optional<server::UploadedAs> earlier = store.Ghosts.Compare(id, sent);
        // Must end the test on a mismatch, since `*isSame` below needs a value whenever `earlier`
        // has one.
        ASSERT_EQ(earlier.has_value(), isSame.has_value()) << id;
        if (earlier) {
            EXPECT_EQ(earlier->Account, player);
            EXPECT_EQ(earlier->KeepsThisOrNone, *isSame) << id << " of " << sent.size() << " bytes";
        }
    }
}

} // namespace
} // namespace vellora::test
