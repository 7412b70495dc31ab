#include "server/store/Database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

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

} // namespace

std::int64_t Row::Integer(std::size_t column) const {
    return std::strtoll(Text(column).c_str(), nullptr, 10);
}

Database::Transaction::Transaction(Database& database) : database(database), lock(database.mutex) {
    database.Execute("BEGIN IMMEDIATE");
}

Database::Transaction::~Transaction() {
    if (lock.owns_lock()) {
        sqlite3_exec(database.handle, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void Database::Transaction::Commit() {
    database.Execute("COMMIT");
    lock.unlock();
}

Database::Database(const std::filesystem::path& file, const char* schema, std::span<const char* const> upgrades,
                   Durability durability)
    : file(file) {
    try {
        Check(sqlite3_open(file.c_str(), &handle));
        Check(sqlite3_busy_timeout(handle, BusyTimeoutMilliseconds));
        Query("PRAGMA journal_mode = WAL");
        // FULL syncs the log at every commit, so that nothing answered is lost with the power. NORMAL syncs it only
        // when it is copied into the file, and a power cut may take back the last commits before that.
        Query(durability == Durability::Synced ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
        Query("PRAGMA foreign_keys = ON");
        Prepare(schema, upgrades);
    } catch (...) {
        sqlite3_close(handle);
        throw;
    }
}

/// A database without tables is new, and gets the latest layout at once.
void Database::Prepare(const char* schema, std::span<const char* const> upgrades) {
    Transaction transaction(*this);
    const bool isNew = QueryText("SELECT count(*) FROM sqlite_master") == "0";
    const auto layout = static_cast<std::size_t>(Query("PRAGMA user_version").at(0).Integer(0));
    if (layout > upgrades.size()) {
        throw std::runtime_error(fmt::format("Database error in {}: it comes from a newer version of the server, which "
                                             "alone can use it.",
                                             file.string()));
    }
    for (std::size_t step = isNew ? upgrades.size() : layout; step < upgrades.size(); ++step) {
        Check(sqlite3_exec(handle, upgrades[step], nullptr, nullptr, nullptr));
    }
    Check(sqlite3_exec(handle, schema, nullptr, nullptr, nullptr));
    Execute(fmt::format("PRAGMA user_version = {}", upgrades.size()).c_str());
    transaction.Commit();
}

Database::~Database() {
    sqlite3_close(handle);
}

std::vector<Row> Database::Query(const char* text, Values values) {
    const std::lock_guard lock(mutex);
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(handle, text, -1, &prepared, nullptr));
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(prepared, sqlite3_finalize);
    int index = 0;
    for (const Value& value : values) {
        Check(Bind(prepared, ++index, value));
    }

    std::vector<Row> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(prepared)) == SQLITE_ROW) {
        rows.push_back(ReadRow(prepared));
    }
    Check(status);
    return rows;
}

std::optional<std::string> Database::QueryText(const char* statement, Values values) {
    const std::vector<Row> rows = Query(statement, values);
    return rows.empty() ? std::nullopt : std::optional(rows.front().Text(0));
}

int Database::Execute(const char* statement, Values values) {
    const std::lock_guard lock(mutex);
    Query(statement, values);
    return sqlite3_changes(handle);
}

void Database::Check(int status) const {
    if (status != SQLITE_OK && status != SQLITE_DONE) {
        const std::string remedy = Remedy(status, file);
        throw std::runtime_error(fmt::format("Database error in {}: {}{}{}", file.string(), sqlite3_errmsg(handle),
                                             remedy.empty() ? "" : ". ", remedy));
    }
}

} // namespace vellora::server
