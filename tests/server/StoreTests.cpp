#include "server/store/Store.h"
#include "support/TestFolders.h"

#include <gmock/gmock.h>

#include <atomic>
#include <future>
#include <thread>

namespace vellora::test {
namespace {

using namespace std::chrono_literals;
using Verdict = GhostVerificationStatus;

class StoreTables : public testing::Test {
protected:
    TemporaryFolder folder;
    server::Store store{folder.Path()};
    const std::string player = store.Accounts.Create({});
};

TEST_F(StoreTables, AReadOutsideATransactionWaitsForNoneAndSeesTheLatestCommit) {
    EXPECT_EQ(store.Economy.Shards(player), 0);
    std::promise<void> written;
    std::promise<void> read;
    std::atomic<bool> isCommitted = false;
    int shardsInside = -1;
    std::thread writer([&] {
        server::Database::Transaction transaction(store.Tables);
        store.Economy.AddShards(player, 40);
        shardsInside = store.Economy.Shards(player);
        written.set_value();
        // A guard against a read that waits for this transaction, which would otherwise never end.
        read.get_future().wait_for(20s);
        isCommitted = true;
        transaction.Commit();
    });
    written.get_future().wait();
    const int shardsBeside = store.Economy.Shards(player);
    const bool wasOpen = !isCommitted;
    read.set_value();
    writer.join();

    EXPECT_TRUE(wasOpen) << "the read waited for the transaction";
    EXPECT_EQ(shardsBeside, 0) << "a read sees nothing that is not committed";
    EXPECT_EQ(shardsInside, 40) << "a transaction reads what it has written";
    EXPECT_EQ(store.Economy.Shards(player), 40) << "a read after the commit sees it";
}

TEST_F(StoreTables, PreparesEachStatementOnceOnEachConnection) {
    for (int turn = 0; turn < 5; ++turn) {
        store.Economy.AddShards(player, 1);
        EXPECT_EQ(store.Economy.Shards(player), turn + 1);
    }
    // SQLite lists the statements that a connection keeps prepared, with how often each has run.
    const auto runs = [this](std::string_view start) {
        return store.Tables.QueryText("SELECT run FROM sqlite_stmt WHERE sql LIKE ?", {std::string(start) + "%"});
    };
    EXPECT_EQ(runs("SELECT shards FROM accounts"), "5") << "on the thread's reader";
    const server::Database::Transaction transaction(store.Tables);
    EXPECT_EQ(runs("UPDATE accounts SET shards"), "5") << "on the writer";
}

TEST_F(StoreTables, ComparesAGhostSentAgainWithTheKeptFileInTheDatabase) {
    const std::string file = std::string("gvlr\0head", 9) + std::string(200'000, 'x');
    store.Ghosts.Add({"kept", player, "run-1", Verdict::Success, file});
    store.Ghosts.Add({"failed", player, "run-2", Verdict::Fail, ""});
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
        ASSERT_EQ(earlier.has_value(), isSame.has_value()) << id;
        if (earlier) {
            EXPECT_EQ(earlier->Account, player);
            EXPECT_EQ(earlier->KeepsThisOrNone, *isSame) << id << " of " << sent.size() << " bytes";
        }
    }
}

} // namespace
} // namespace vellora::test
