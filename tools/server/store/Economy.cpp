/*
 * Puts each rule about balances, items and claims inside a single SQL statement, so nothing is
 * read first and acted on later; the number of changed rows tells Spend, Grant and RecordClaim
 * whether they took effect.
 */
#include "server/store/Economy.h"

#include <limits>

namespace vellora::server {

std::int32_t Economy::Shards(std::string_view account) {
    const std::vector<Row> rows = database.Query("SELECT shards FROM accounts WHERE id = ?", {account});
    return rows.empty() ? 0 : static_cast<std::int32_t>(rows.front().Integer(0));
}

void Economy::AddShards(std::string_view account, std::int32_t amount) {
    // SQLite adds in 64 bits, so min sees the full sum: 2147483000 + 1000 is stored as 2147483647,
    // which Shards can still narrow to 32 bits.
    database.Execute("UPDATE accounts SET shards = min(shards + ?, ?) WHERE id = ?",
                     {amount, std::numeric_limits<std::int32_t>::max(), account});
}

bool Economy::Spend(std::string_view account, std::int32_t amount) {
    // With 50 shards, spending 60 matches no row and gives false, as an unknown account does.
    return database.Execute("UPDATE accounts SET shards = shards - ?1 WHERE id = ?2 AND shards >= ?1",
                            {amount, account}) > 0;
}

std::vector<std::string> Economy::Items(std::string_view account) {
    std::vector<std::string> items;
    for (const Row& row : database.Query("SELECT item FROM items WHERE account = ? ORDER BY rowid", {account})) {
        items.push_back(row.Text(0));
    }
    return items;
}

bool Economy::Grant(std::string_view account, std::string_view item) {
    return database.Execute("INSERT OR IGNORE INTO items VALUES (?, ?)", {account, item}) > 0;
}

bool Economy::RecordClaim(std::string_view account, std::string_view claimId) {
    return database.Execute("INSERT OR IGNORE INTO claims (account, id) VALUES (?, ?)", {account, claimId}) > 0;
}

} // namespace vellora::server
