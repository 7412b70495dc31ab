/*
 * Opens a store on folders whose database was removed, emptied or overwritten, and checks that the
 * error names the trouble and that only a lost database may be replaced, when MayStartAfresh is
 * set. The fixture makes a real database first, and each test then tampers with its files and
 * opens the folder again.
 */
#include "server/store/Store.h"
#include "support/TestFolders.h"

#include <gmock/gmock.h>

#include <fstream>

namespace vellora::test {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;

/// A data folder whose database holds one account with shards.
class DataFolder : public testing::Test {
protected:
    DataFolder() {
        // Local to the constructor, so the database is closed before a test touches its files.
        server::Store store(folder.Path());
        player = store.Accounts.Create({});
        store.Economy.AddShards(player, 70);
    }

    /// The error that opening the folder gives; empty when it opens.
    std::string OpeningError(const server::StoreOptions& options = {}) {
        try {
            const server::Store store(folder.Path(), options);
            return {};
        } catch (const std::exception& error) {
            return error.what();
        }
    }

    fs::path Database() const { return folder.Path() / "server.db"; }

    TemporaryFolder folder;
    std::string player;
};

TEST_F(DataFolder, RefusesANewDatabaseWhereOneHasGoneUnlessToldTo) {
    const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> losses{
        {"missing", [](const fs::path& file) { fs::remove(file); }},
        {"empty", [](const fs::path& file) { fs::resize_file(file, 0); }},
    };
    // The second loss strikes the new database that the first pass left behind.
    for (const auto& [state, lose] : losses) {
        SCOPED_TRACE(state);
        lose(Database());
        EXPECT_THAT(OpeningError(),
                    AllOf(HasSubstr(Database().string()), HasSubstr(state), HasSubstr("--new-database")));
        EXPECT_EQ(OpeningError(), OpeningError()) << "A refusal changes nothing";
        EXPECT_EQ(OpeningError({.MayStartAfresh = true}), "");
        EXPECT_EQ(server::Store(folder.Path()).Economy.Shards(player), 0) << "The new database is empty";
    }
}

TEST_F(DataFolder, RefusesALogWithoutItsDatabase) {
    fs::remove(Database());
    std::ofstream(Database().string() + "-wal") << "the log of the database that has gone";
    // Without this marker the log alone has to tell that a database was here.
    fs::remove(folder.Path() / "server.db.expected");
    EXPECT_THAT(OpeningError(), HasSubstr("missing"));
    EXPECT_EQ(OpeningError({.MayStartAfresh = true}), "");
}

TEST(DataFolders, StartAfreshWhereNoDatabaseHasBeen) {
    const TemporaryFolder folder;
    fs::create_directory(folder.Path() / "data");
    // An empty database file with neither marker nor log counts as a fresh start and needs no
    // option, unlike the emptied one above.
    std::ofstream(folder.Path() / "data" / "server.db");
    for (const fs::path& data : {folder.Path() / "new", folder.Path() / "data"}) {
        EXPECT_NO_THROW(server::Store{data});
        EXPECT_TRUE(fs::exists(data / "server.db.expected")) << data;
    }
}

TEST_F(DataFolder, NamesTheDamagedFileAndHowToMendIt) {
    {
        // Opened for reading as well, since writing alone would truncate the file. The block
        // closes it, and so flushes the damage, before the store opens.
        std::fstream file(Database(), std::ios::in | std::ios::out | std::ios::binary);
        // All of the first page but the file's header: the table of tables.
        file.seekp(100);
        file << std::string(4096 - 100, '\xde');
    }
    // The option is given and the folder is still refused: it does not extend to a database that
    // is damaged.
    EXPECT_THAT(OpeningError({.MayStartAfresh = true}), AllOf(HasSubstr(Database().string()), HasSubstr("malformed"),
                                                              HasSubstr("put back a copy"), HasSubstr(".recover")));
}

} // namespace
} // namespace vellora::test
