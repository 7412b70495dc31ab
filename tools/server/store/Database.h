#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace vellora::server {

/// One row of a result. A NULL reads as the empty text or as 0.
struct Row {
    std::vector<std::string> Columns;

    const std::string& Text(std::size_t column) const { return Columns.at(column); }
    std::int64_t Integer(std::size_t column) const;
};

/// Whether a commit waits for the disk. Only a synced commit outlives a power cut; an unsynced one may be taken back
/// after it was answered, and serves only to measure what syncing costs.
enum class Durability { Synced, Unsynced };

/// An SQLite database that any thread may use. Statements are literals and values are always bound, so nothing that a
/// client sends can change what a statement does. A failure throws `std::runtime_error`, whose text names the file and
/// says what may mend it.
class Database {
public:
    /// Texts may hold any bytes.
    using Value = std::variant<std::int64_t, std::string_view>;
    using Values = std::initializer_list<Value>;

    /// Holds the database for one thread, and takes back its changes unless they were committed.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        ~Transaction();
        void Commit();

    private:
        Database& database;
        std::unique_lock<std::recursive_mutex> lock;
    };

    /// Opens or creates `file` and runs `schema`, which may hold many statements. `upgrades[n]` turns a database of
    /// the layout numbered n into the next one; `schema` gives the latest layout, whose number is `upgrades.size()`.
    Database(const std::filesystem::path& file, const char* schema, std::span<const char* const> upgrades = {},
             Durability durability = Durability::Synced);
    ~Database();

    std::vector<Row> Query(const char* text, Values values = {});
    /// The first column of the first row; none without a row.
    std::optional<std::string> QueryText(const char* statement, Values values = {});
    /// Gives the number of rows changed.
    int Execute(const char* statement, Values values = {});

private:
    void Prepare(const char* schema, std::span<const char* const> upgrades);
    void Check(int status) const;

    const std::filesystem::path file;
    sqlite3* handle = nullptr;
    std::recursive_mutex mutex;
};

} // namespace vellora::server
