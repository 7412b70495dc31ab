/*
 * Stores each uploaded ghost as one row, in which SetStatus later changes the status alone.
 */
#include "server/store/GhostArchive.h"

namespace vellora::server {

void GhostArchive::Add(const ArchivedGhost& ghost) {
    // The values follow the table's column order. The status is stored as its number, so
    // renumbering GhostVerificationStatus would change what the stored rows mean.
    database.Execute("INSERT INTO ghosts VALUES (?, ?, ?, ?, ?)",
                     {ghost.Id, ghost.Account, ghost.Fingerprint, static_cast<int>(ghost.Status), ghost.Bytes});
}

std::optional<ArchivedGhost> GhostArchive::Find(std::string_view id) {
    const std::vector<Row> rows =
        database.Query("SELECT id, account, fingerprint, status, body FROM ghosts WHERE id = ?", {id});
    if (rows.empty()) {
        return std::nullopt;
    }
    const Row& row = rows.front();
    return ArchivedGhost{row.Text(0), row.Text(1), row.Text(2), static_cast<GhostVerificationStatus>(row.Integer(3)),
                         row.Text(4)};
}

std::optional<UploadedAs> GhostArchive::Compare(std::string_view id, std::string_view file) {
    const std::vector<Row> rows =
        database.Query("SELECT account, body = '' OR body = ?2 FROM ghosts WHERE id = ?1", {id, file});
    if (rows.empty()) {
        return std::nullopt;
    }
    return UploadedAs{rows.front().Text(0), rows.front().Integer(1) != 0};
}

// A ghost with this fingerprint and any status but Success does not count.
bool GhostArchive::HasVerifiedRun(std::string_view fingerprint) {
    return database
        .QueryText("SELECT id FROM ghosts WHERE fingerprint = ? AND status = ?",
                   {fingerprint, static_cast<int>(GhostVerificationStatus::Success)})
        .has_value();
}

// On text, length() counts characters and stops at the first NUL, so the cast makes it count
// bytes: a two-byte UTF-8 letter adds 2, not 1. For an account without ghosts the sum is NULL,
// which coalesce turns into 0.
std::size_t GhostArchive::BytesOf(std::string_view account) {
    return std::stoull(
        database
            .QueryText("SELECT coalesce(sum(length(CAST(body AS BLOB))), 0) FROM ghosts WHERE account = ?", {account})
            .value_or("0"));
}

void GhostArchive::SetStatus(std::string_view id, GhostVerificationStatus status) {
    database.Execute("UPDATE ghosts SET status = ? WHERE id = ?", {static_cast<int>(status), id});
}

} // namespace vellora::server
