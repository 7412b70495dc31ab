#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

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
///
/// One connection writes, in turns. A statement that only reads, outside a transaction, runs on a read-only connection
/// of its own instead and waits for no writer: it sees the latest commit, from whichever thread, since the log keeps
/// what the writer has not committed apart. Each connection prepares a statement once and keeps it.
class Database {
    class Connection;

public:
    /// Texts may hold any bytes.
    using Value = std::variant<std::int64_t, std::string_view>;
    using Values = std::initializer_list<Value>;

    /// Holds the writer for one thread, and takes back its changes unless they were committed. What the thread reads
    /// meanwhile is read on the writer, so that the transaction's reads and writes are one unit.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        void Commit();

    private:
        Database& database;
        std::unique_lock<std::recursive_mutex> lock;
        std::thread::id previousHolder;
    };

    /// Makes every read of one thread, until it goes, on one reader, so that they all see the same commit. They wait
    /// for no writer, and nothing may be written meanwhile: a statement that would write throws `std::logic_error`, as
    /// does a snapshot or a transaction opened while the thread holds one.
    class Snapshot {
    public:
        explicit Snapshot(Database& database);
        ~Snapshot();
        Snapshot(const Snapshot&) = delete;
        Snapshot& operator=(const Snapshot&) = delete;

    private:
        Database& database;
        std::unique_ptr<Connection> reader;
    };

    /// Opens or creates `file` and runs `schema`, which may hold many statements. `upgrades[n]` turns a database of
    /// the layout numbered n into the next one; `schema` gives the latest layout, whose number is `upgrades.size()`.
    Database(const std::filesystem::path& file, const char* schema, std::span<const char* const> upgrades = {},
             Durability durability = Durability::Synced);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    std::vector<Row> Query(const char* statement, Values values = {});
    /// The first column of the first row; none without a row.
    std::optional<std::string> QueryText(const char* statement, Values values = {});
    /// Gives the number of rows changed.
    int Execute(const char* statement, Values values = {});

private:
    struct Outcome {
        std::vector<Row> Rows;
        int Changes = 0;
    };

    /// The reader of this thread's snapshot of the database.
    struct OpenSnapshot {
        const Database* Of = nullptr;
        Connection* Reader = nullptr;
    };

    Outcome Run(const char* statement, Values values);
    bool HoldsTransaction() const;
    std::unique_ptr<Connection> TakeReader();
    void GiveBack(std::unique_ptr<Connection> reader);
    void Upgrade(const char* schema, std::span<const char* const> upgrades);

    const std::filesystem::path file;
    std::unique_ptr<Connection> writer;
    std::recursive_mutex writing;
    /// The thread whose transaction holds the writer; none between transactions.
    std::atomic<std::thread::id> transactionHolder;
    /// Read connections that no thread uses now. There are never more than threads that have read at once.
    std::mutex readersMutex;
    std::vector<std::unique_ptr<Connection>> idleReaders;
    static thread_local OpenSnapshot openSnapshot;
};

} // namespace vellora::server
