#include "server/store/Database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <cstdlib>
#include <stdexcept>
#include <unordered_map>

namespace vellora::server {
namespace {

constexpr int BusyTimeoutMilliseconds = 5000;

int Bind(sqlite3_stmt* statement, int index, const Database::Value& value) {
    if (const auto* text = std::get_if<std::string_view>(&value)) {
        // A null pointer would bind NULL.
        const char* bytes = text->empty() ? "" : text->data();
        return sqlite3_bind_text64(statement, index, bytes, text->size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    return sqlite3_bind_int64(statement, index, std::get<std::int64_t>(value));
}

/// What may mend a failure of the kind `status`, for the owner of `file`; empty where nothing is known to.
std::string Remedy(int status, const std::filesystem::path& file) {
    switch (status & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return fmt::format("The file is damaged. Stop the server, and put back a copy of it, or save what is "
                               "left with `sqlite3 {0} .recover | sqlite3 {0}.recovered` and put that in its place.",
                               file.string());
        case SQLITE_FULL: return "The disk is full: make room on it. What failed was not stored.";
        case SQLITE_IOERR: return "The disk failed to read or write it: check the disk and its file system.";
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
            return "Check that the server's user may read and write the file, and the folder that holds it.";
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return "Another program holds it: end any other server that uses this data folder.";
        default: return {};
    }
}

Row ReadRow(sqlite3_stmt* statement) {
    Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        row.Columns.emplace_back(bytes, bytes + sqlite3_column_bytes(statement, column));
    }
    return row;
}

struct Finalize {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

/// Leaves a kept statement ready for its next use, and holding no values of the caller's and no read of the file.
struct Resetting {
    explicit Resetting(sqlite3_stmt* statement) : statement(statement) {}
    ~Resetting() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
    Resetting(const Resetting&) = delete;
    Resetting& operator=(const Resetting&) = delete;

    sqlite3_stmt* statement;
};

} // namespace

/// One connection to the file, used by one thread at a time, with the statements that it has prepared.
class Database::Connection {
public:
    enum class Kind { Writer, Reader };

    Connection(const std::filesystem::path& file, Kind kind) : file(file) {
        const int access = kind == Kind::Writer ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
        // The database's own locks keep the threads apart: no thread shares a connection with another at once.
        const int status = sqlite3_open_v2(file.c_str(), &handle, access | SQLITE_OPEN_NOMUTEX, nullptr);
        try {
            Check(status);
            Check(sqlite3_busy_timeout(handle, BusyTimeoutMilliseconds));
        } catch (...) {
            sqlite3_close(handle);
            throw;
        }
    }

    ~Connection() {
        statements.clear();
        sqlite3_close(handle);
    }

    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// The statement that `text` begins with, prepared at its first use.
    sqlite3_stmt* Prepared(const char* text) {
        if (const auto found = statements.find(std::string_view(text)); found != statements.end()) {
            return found->second.get();
        }
        sqlite3_stmt* prepared = nullptr;
        Check(sqlite3_prepare_v3(handle, text, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr));
        if (prepared == nullptr) {
            throw std::invalid_argument(fmt::format("No statement in \"{}\"", text));
        }
        statements.emplace(text, prepared);
        return prepared;
    }

    Outcome Run(sqlite3_stmt* statement, Values values) {
        const Resetting resetting(statement);
        int index = 0;
        for (const Value& value : values) {
            Check(Bind(statement, ++index, value));
        }
        Outcome outcome;
        int status = SQLITE_OK;
        while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
            outcome.Rows.push_back(ReadRow(statement));
        }
        Check(status);
        outcome.Changes = sqlite3_changes(handle);
        return outcome;
    }

    /// Runs statements that are not kept, such as a layout, which may be many.
    void Exec(const char* statements) { Check(sqlite3_exec(handle, statements, nullptr, nullptr, nullptr)); }

    /// Takes back what the open transaction changed, with nothing to report if that fails: then there is none.
    void RollBack() noexcept { sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr); }

    void Check(int status) const {
        if (status != SQLITE_OK && status != SQLITE_DONE) {
            const std::string remedy = Remedy(status, file);
            const char* message = handle != nullptr ? sqlite3_errmsg(handle) : sqlite3_errstr(status);
            throw std::runtime_error(fmt::format("Database error in {}: {}{}{}", file.string(), message,
                                                 remedy.empty() ? "" : ". ", remedy));
        }
    }

private:
    const std::filesystem::path& file;
    sqlite3* handle = nullptr;
    std::unordered_map<std::string, std::unique_ptr<sqlite3_stmt, Finalize>, TextHash, std::equal_to<>> statements;
};

std::int64_t Row::Integer(std::size_t column) const {
    return std::strtoll(Text(column).c_str(), nullptr, 10);
}

thread_local Database::OpenSnapshot Database::openSnapshot;

Database::Transaction::Transaction(Database& database)
    : database(database), lock(database.writing),
      previousHolder(database.transactionHolder.exchange(std::this_thread::get_id())) {
    try {
        if (openSnapshot.Of == &database) {
            throw std::logic_error("A transaction cannot begin inside a snapshot");
        }
        database.Execute("BEGIN IMMEDIATE");
    } catch (...) {
        database.transactionHolder = previousHolder;
        throw;
    }
}

Database::Transaction::~Transaction() {
    if (lock.owns_lock()) {
        database.writer->RollBack();
        database.transactionHolder = previousHolder;
    }
}

void Database::Transaction::Commit() {
    database.Execute("COMMIT");
    database.transactionHolder = previousHolder;
    lock.unlock();
}

/// The snapshot is the read transaction of its reader, which begins at its first read.
Database::Snapshot::Snapshot(Database& database) : database(database) {
    if (openSnapshot.Of != nullptr || database.HoldsTransaction()) {
        throw std::logic_error("A thread holds one snapshot or transaction at a time");
    }
    reader = database.TakeReader();
    reader->Exec("BEGIN");
    openSnapshot = {&database, reader.get()};
}

Database::Snapshot::~Snapshot() {
    openSnapshot = {};
    reader->RollBack();
    database.GiveBack(std::move(reader));
}

Database::Database(const std::filesystem::path& file, const char* schema, std::span<const char* const> upgrades,
                   Durability durability)
    : file(file), writer(std::make_unique<Connection>(this->file, Connection::Kind::Writer)) {
    writer->Exec("PRAGMA journal_mode = WAL");
    // FULL syncs the log at every commit, so that nothing answered is lost with the power. NORMAL syncs it only
    // when it is copied into the file, and a power cut may take back the last commits before that.
    writer->Exec(durability == Durability::Synced ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
    writer->Exec("PRAGMA foreign_keys = ON");
    Upgrade(schema, upgrades);
}

/// The readers go first, so that the writer, last to close, folds the log back into the file.
Database::~Database() = default;

/// A database without tables is new, and gets the latest layout at once.
void Database::Upgrade(const char* schema, std::span<const char* const> upgrades) {
    Transaction transaction(*this);
    const bool isNew = QueryText("SELECT count(*) FROM sqlite_master") == "0";
    const auto layout = static_cast<std::size_t>(Query("PRAGMA user_version").at(0).Integer(0));
    if (layout > upgrades.size()) {
        throw std::runtime_error(fmt::format("Database error in {}: it comes from a newer version of the server, which "
                                             "alone can use it.",
                                             file.string()));
    }
    for (std::size_t step = isNew ? upgrades.size() : layout; step < upgrades.size(); ++step) {
        writer->Exec(upgrades[step]);
    }
    writer->Exec(schema);
    writer->Exec(fmt::format("PRAGMA user_version = {}", upgrades.size()).c_str());
    transaction.Commit();
}

std::vector<Row> Database::Query(const char* statement, Values values) {
    return Run(statement, values).Rows;
}

std::optional<std::string> Database::QueryText(const char* statement, Values values) {
    const std::vector<Row> rows = Query(statement, values);
    return rows.empty() ? std::nullopt : std::optional(rows.front().Text(0));
}

int Database::Execute(const char* statement, Values values) {
    return Run(statement, values).Changes;
}

/// Outside a transaction a statement is tried on a reader, where it is run unless it would write.
Database::Outcome Database::Run(const char* statement, Values values) {
    if (openSnapshot.Of == this) {
        sqlite3_stmt* prepared = openSnapshot.Reader->Prepared(statement);
        if (sqlite3_stmt_readonly(prepared) == 0) {
            throw std::logic_error(fmt::format("A snapshot cannot write: \"{}\"", statement));
        }
        return openSnapshot.Reader->Run(prepared, values);
    }
    if (!HoldsTransaction()) {
        struct Lease {
            explicit Lease(Database& database) : database(database), reader(database.TakeReader()) {}
            ~Lease() { database.GiveBack(std::move(reader)); }
            Lease(const Lease&) = delete;
            Lease& operator=(const Lease&) = delete;

            Database& database;
            std::unique_ptr<Connection> reader;
        };
        const Lease lease(*this);
        sqlite3_stmt* prepared = lease.reader->Prepared(statement);
        if (sqlite3_stmt_readonly(prepared) != 0) {
            return lease.reader->Run(prepared, values);
        }
    }
    const std::lock_guard lock(writing);
    return writer->Run(writer->Prepared(statement), values);
}

bool Database::HoldsTransaction() const {
    return transactionHolder.load() == std::this_thread::get_id();
}

std::unique_ptr<Database::Connection> Database::TakeReader() {
    {
        const std::lock_guard lock(readersMutex);
        if (!idleReaders.empty()) {
            std::unique_ptr<Connection> reader = std::move(idleReaders.back());
            idleReaders.pop_back();
            return reader;
        }
    }
    return std::make_unique<Connection>(file, Connection::Kind::Reader);
}

void Database::GiveBack(std::unique_ptr<Connection> reader) {
    const std::lock_guard lock(readersMutex);
    idleReaders.push_back(std::move(reader));
}

} // namespace vellora::server
