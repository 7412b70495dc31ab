#include "server/store/Store.h"

#include "base/Files.h"

#include <fmt/core.h>

#include <stdexcept>

namespace vellora::server {
namespace {

// Times are seconds since 1970 in UTC.
constexpr const char* Schema = R"(
CREATE TABLE IF NOT EXISTS accounts (
    id TEXT PRIMARY KEY,
    created INTEGER NOT NULL,
    last_login INTEGER NOT NULL,
    display_name TEXT UNIQUE COLLATE NOCASE,
    username TEXT UNIQUE COLLATE NOCASE,
    email TEXT UNIQUE COLLATE NOCASE,
    password_hash TEXT,
    shards INTEGER NOT NULL DEFAULT 0 CHECK (shards >= 0));

CREATE TABLE IF NOT EXISTS identities (
    provider TEXT, subject TEXT,
    account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    name TEXT NOT NULL,
    PRIMARY KEY (provider, subject));
CREATE INDEX IF NOT EXISTS identities_by_account ON identities (account);

CREATE TABLE IF NOT EXISTS sessions (
    ticket_hash TEXT PRIMARY KEY,
    entity_token_hash TEXT NOT NULL UNIQUE,
    account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    last_used INTEGER NOT NULL DEFAULT 0);
CREATE INDEX IF NOT EXISTS sessions_by_account ON sessions (account);

CREATE TABLE IF NOT EXISTS vouchers (
    code_hash TEXT PRIMARY KEY,
    provider TEXT NOT NULL, subject TEXT NOT NULL, name TEXT NOT NULL,
    expires INTEGER NOT NULL);

CREATE TABLE IF NOT EXISTS entries (
    account TEXT REFERENCES accounts ON DELETE CASCADE,
    section TEXT, key TEXT, value TEXT NOT NULL,
    PRIMARY KEY (account, section, key));

CREATE TABLE IF NOT EXISTS files (
    account TEXT REFERENCES accounts ON DELETE CASCADE,
    name TEXT, token_hash TEXT NOT NULL UNIQUE, body TEXT NOT NULL,
    PRIMARY KEY (account, name));

CREATE TABLE IF NOT EXISTS uploads (
    account TEXT REFERENCES accounts ON DELETE CASCADE,
    name TEXT, token_hash TEXT NOT NULL UNIQUE, body TEXT,
    PRIMARY KEY (account, name));

CREATE TABLE IF NOT EXISTS items (
    account TEXT REFERENCES accounts ON DELETE CASCADE,
    item TEXT,
    PRIMARY KEY (account, item));

CREATE TABLE IF NOT EXISTS claims (
    account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    id TEXT,
    PRIMARY KEY (account, id));

CREATE TABLE IF NOT EXISTS ghosts (
    id TEXT PRIMARY KEY,
    account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    fingerprint TEXT NOT NULL, status INTEGER NOT NULL, body TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS ghosts_by_fingerprint ON ghosts (fingerprint);
)";

/// From the first layout: sessions that expire, file tokens kept as hashes, and claim ids that are each account's own.
/// A session from before has not been used within any lifetime, and a file's old token is replaced by random text,
/// since a file's address is handed out anew whenever it is asked for.
constexpr const char* HashedTokensAndScopedClaims = R"(
ALTER TABLE sessions ADD COLUMN last_used INTEGER NOT NULL DEFAULT 0;
ALTER TABLE files RENAME COLUMN token TO token_hash;
UPDATE files SET token_hash = lower(hex(randomblob(32)));
DELETE FROM uploads;
ALTER TABLE uploads RENAME COLUMN token TO token_hash;
CREATE TABLE scoped_claims (
    account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    id TEXT,
    PRIMARY KEY (account, id));
INSERT INTO scoped_claims SELECT account, id FROM claims;
DROP TABLE claims;
ALTER TABLE scoped_claims RENAME TO claims;
)";

constexpr const char* Upgrades[] = {HashedTokensAndScopedClaims};

/// Written beside the database once it holds its tables: a folder with it has held accounts, and a database that has
/// gone from it has been lost, not never made.
constexpr const char* MarkerName = "server.db.expected";
constexpr std::string_view MarkerText =
    "vellora-server keeps its accounts in server.db beside this file. Should that go, the server will not start\n"
    "afresh here unless it is started with --new-database.\n";

bool IsMissingOrEmpty(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    return error ? !std::filesystem::exists(file) : size == 0;
}

/// A log without its database belongs to the one that has gone; laid over a new database it would damage it.
void RemoveLeftOvers(const std::filesystem::path& file) {
    for (const char* end : {"-wal", "-shm"}) {
        std::filesystem::remove(file.string() + end);
    }
}

/// Unless a new database may be made, refuses a folder whose database has gone: its players would come back as
/// strangers with nothing.
void RefuseALostDatabase(const std::filesystem::path& folder, const std::filesystem::path& file,
                         const StoreOptions& options) {
    const bool hasHeldOne =
        std::filesystem::exists(folder / MarkerName) || std::filesystem::exists(file.string() + "-wal");
    if (hasHeldOne && !options.MayStartAfresh) {
        throw std::runtime_error(fmt::format(
            "The database {} is {}, but this folder has held accounts, and their players would come back as new "
            "players with nothing. Put back a copy of it, or start the server once with --new-database to begin "
            "again without them.",
            file.string(), std::filesystem::exists(file) ? "empty" : "missing"));
    }
}

std::filesystem::path PrepareDatabaseFile(const std::filesystem::path& folder, const StoreOptions& options) {
    if (std::filesystem::create_directories(folder)) {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    }
    // A folder that was there already may be open to others. The database's journals take over the file's rights.
    std::filesystem::path file = folder / "server.db";
    if (IsMissingOrEmpty(file)) {
        RefuseALostDatabase(folder, file, options);
        RemoveLeftOvers(file);
    }
    if (!std::filesystem::exists(file)) {
        if (const std::error_code error = WriteFileAtomically(file, std::string_view(), FileAccess::OwnerOnly)) {
            throw std::filesystem::filesystem_error("The database cannot be created", file, error);
        }
    }
    return file;
}

void MarkAsHeld(const std::filesystem::path& folder) {
    const std::filesystem::path marker = folder / MarkerName;
    if (!std::filesystem::exists(marker)) {
        if (const std::error_code error = WriteFileAtomically(marker, MarkerText, FileAccess::OwnerOnly)) {
            throw std::filesystem::filesystem_error("The data folder cannot be marked as used", marker, error);
        }
    }
}

} // namespace

Store::Store(const std::filesystem::path& folder, const StoreOptions& options)
    : Tables(PrepareDatabaseFile(folder, options), Schema, Upgrades, options.Commits) {
    MarkAsHeld(folder);
}

} // namespace vellora::server
