/*
 * Keeps accounts, their linked identities, sessions and vouchers in the database. Tickets, entity
 * tokens and voucher codes are stored only as hashes: the plain text goes to the caller once, and
 * a later lookup hashes what is presented. OpenSession starts a session, and WithTicket and
 * WithEntityToken both find it through UseSession. A voucher stands for an identity from
 * IssueVoucher until it expires or RevokeVouchers removes it, since CheckVoucher does not use it
 * up.
 */
#include "server/store/Accounts.h"

#include "server/store/Secrets.h"

#include <algorithm>
#include <cctype>

namespace vellora::server {
namespace {

constexpr std::int64_t MaxSessions = 32;
// The password reset mail promises half an hour in its text, so the two must change together.
constexpr std::chrono::minutes VoucherLife{30};
/// A session's time of last use is written at most this often, so that most requests only read.
constexpr std::chrono::minutes UseResolution{1};

/// Finding a session by the hash of its ticket or of its entity token, and counting a use of it.
struct SessionStatements {
    const char* Find;
    const char* Use;
};

// Both pairs bind their values in the same order, so callers need not care which credential it is.
// Find takes the hash and the cutoff for expiry; Use takes the new time, the hash and the time
// before which the old one is replaced.
const SessionStatements& StatementsFor(DueUse::Credential by) {
    static constexpr SessionStatements ByTicket{
        "SELECT account, last_used FROM sessions WHERE ticket_hash = ? AND last_used > ?",
        "UPDATE sessions SET last_used = ? WHERE ticket_hash = ? AND last_used < ?"};
    static constexpr SessionStatements ByEntityToken{
        "SELECT account, last_used FROM sessions WHERE entity_token_hash = ? AND last_used > ?",
        "UPDATE sessions SET last_used = ? WHERE entity_token_hash = ? AND last_used < ?"};
    return by == DueUse::Credential::Ticket ? ByTicket : ByEntityToken;
}

std::int64_t ToColumn(Time time) {
    return time.time_since_epoch().count();
}

// Reads the column as seconds, while ToColumn writes Time's own count, so the two agree only as
// long as Time counts whole seconds.
Time ToTime(std::int64_t column) {
    return Time(std::chrono::seconds(column));
}

// The query must select provider, subject and name in this order.
std::optional<Identity> FirstIdentity(const std::vector<Row>& rows) {
    if (rows.empty()) {
        return std::nullopt;
    }
    return Identity{rows[0].Text(0), rows[0].Text(1), rows[0].Text(2)};
}

} // namespace

std::string Accounts::Create(Time now) {
    std::string id = RandomToken(8);
    std::transform(id.begin(), id.end(), id.begin(), [](unsigned char digit) { return std::toupper(digit); });
    database.Execute("INSERT INTO accounts (id, created, last_login) VALUES (?1, ?2, ?2)", {id, ToColumn(now)});
    return id;
}

void Accounts::Delete(std::string_view id) {
    // Vouchers go first, because the account's identities are needed to find them. The test on the
    // subject alone catches password reset codes, whose subject is the account's id.
    database.Execute("DELETE FROM vouchers WHERE subject = ?1 OR "
                     "(provider, subject) IN (SELECT provider, subject FROM identities WHERE account = ?1)",
                     {id});
    database.Execute("DELETE FROM accounts WHERE id = ?", {id});
}

std::optional<Account> Accounts::Find(std::string_view id) {
    const std::vector<Row> rows = database.Query(
        "SELECT id, created, last_login, display_name, username, email, password_hash FROM accounts WHERE id = ?",
        {id});
    if (rows.empty()) {
        return std::nullopt;
    }
    const Row& row = rows.front();
    // The indexes follow the order of the columns in the SELECT above.
    return Account{row.Text(0), ToTime(row.Integer(1)), ToTime(row.Integer(2)), row.Text(3), row.Text(4), row.Text(5),
                   row.Text(6)};
}

std::optional<std::string> Accounts::WithDisplayName(std::string_view name) {
    return database.QueryText("SELECT id FROM accounts WHERE display_name = ?", {name});
}

std::optional<std::string> Accounts::WithUsername(std::string_view username) {
    return database.QueryText("SELECT id FROM accounts WHERE username = ?", {username});
}

std::optional<std::string> Accounts::WithEmail(std::string_view email) {
    return database.QueryText("SELECT id FROM accounts WHERE email = ?", {email});
}

std::optional<std::string> Accounts::WithIdentity(const Identity& identity) {
    return database.QueryText("SELECT account FROM identities WHERE provider = ? AND subject = ?",
                              {identity.Provider, identity.Subject});
}

void Accounts::SetDisplayName(std::string_view id, std::string_view name) {
    database.Execute("UPDATE accounts SET display_name = ? WHERE id = ?", {name, id});
}

void Accounts::SetLogin(std::string_view id, std::string_view username, std::string_view email) {
    database.Execute("UPDATE accounts SET username = ?, email = ? WHERE id = ?", {username, email, id});
}

void Accounts::SetPasswordHash(std::string_view id, std::string_view hash) {
    database.Execute("UPDATE accounts SET password_hash = ? WHERE id = ?", {hash, id});
}

void Accounts::Link(std::string_view id, const Identity& identity) {
    // There is no column list, so the values must follow the table's own order. A row that
    // collides on a unique key is replaced, not refused.
    database.Execute("INSERT OR REPLACE INTO identities VALUES (?, ?, ?, ?)",
                     {identity.Provider, identity.Subject, id, identity.Name});
}

std::optional<Identity> Accounts::LinkedIdentity(std::string_view id, std::string_view provider) {
    return FirstIdentity(database.Query(
        "SELECT provider, subject, name FROM identities WHERE account = ? AND provider = ?", {id, provider}));
}

std::string Accounts::OpenSession(std::string_view id, Time now, std::chrono::seconds lifetime) {
    // Clears expired sessions of all accounts. A session exactly at the cutoff goes, in line with
    // the strict comparison in Find.
    database.Execute("DELETE FROM sessions WHERE last_used <= ?", {ToColumn(now - lifetime)});
    std::string ticket = RandomToken();
    database.Execute("INSERT INTO sessions (ticket_hash, entity_token_hash, account, last_used) VALUES (?, ?, ?, ?)",
                     {Sha256(ticket), Sha256(EntityTokenOf(ticket)), id, ToColumn(now)});
    // Keeps the account's newest 32 sessions: LIMIT -1 means no limit, and OFFSET skips those to
    // be kept. It runs after the insert, so a 33rd login drops the oldest one. Age goes by rowid,
    // not by last use, so an old session can go even while it is in use.
    database.Execute("DELETE FROM sessions WHERE rowid IN "
                     "(SELECT rowid FROM sessions WHERE account = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
                     {id, MaxSessions});
    database.Execute("UPDATE accounts SET last_login = ? WHERE id = ?", {ToColumn(now), id});
    return ticket;
}

void Accounts::CloseSessions(std::string_view id) {
    database.Execute("DELETE FROM sessions WHERE account = ?", {id});
}

std::string Accounts::EntityTokenOf(std::string_view ticket) {
    // The prefix keeps the token different from the ticket's stored hash. Without it, the value in
    // ticket_hash would itself be the entity token.
    return Sha256("entity|" + std::string(ticket));
}

std::optional<std::string> Accounts::WithTicket(std::string_view ticket, Time now, std::chrono::seconds lifetime,
                                                std::optional<DueUse>* due) {
    return UseSession(DueUse::Credential::Ticket, Sha256(ticket), now, lifetime, due);
}

std::optional<std::string> Accounts::WithEntityToken(std::string_view token, Time now, std::chrono::seconds lifetime,
                                                     std::optional<DueUse>* due) {
    return UseSession(DueUse::Credential::EntityToken, Sha256(token), now, lifetime, due);
}

/// Only a use that is due is written, since a write waits for the writer's turn.
std::optional<std::string> Accounts::UseSession(DueUse::Credential by, std::string hash, Time now,
                                                std::chrono::seconds lifetime, std::optional<DueUse>* due) {
    // The lifetime counts from the last recorded use, so a session that stays in use does not
    // expire.
    const std::vector<Row> rows = database.Query(StatementsFor(by).Find, {hash, ToColumn(now - lifetime)});
    if (rows.empty()) {
        return std::nullopt;
    }
    // A use 40 seconds after the recorded one writes nothing, one after 61 seconds is due. The
    // recorded time can thus lag by up to a minute, and an idle session may end that much early.
    if (ToTime(rows.front().Integer(1)) < now - UseResolution) {
        DueUse use{by, std::move(hash), now};
        // With a place to put it, the use is handed to the caller, who has to pass it to Note;
        // with null it is written at once. The place is left untouched when nothing is due, so it
        // should start out empty.
        if (due) {
            *due = std::move(use);
        } else {
            Note(use);
        }
    }
    return rows.front().Text(0);
}

void Accounts::Note(const DueUse& use) {
    // The time is tested again in the statement, because other requests may have noted a use since
    // the session was read. A late use cannot set the time back, and one for a closed session
    // matches no row.
    database.Execute(StatementsFor(use.By).Use, {ToColumn(use.Now), use.Hash, ToColumn(use.Now - UseResolution)});
}

std::string Accounts::IssueVoucher(const Identity& identity, Time now) {
    std::string code = RandomToken();
    // Only expired vouchers are cleared, so several codes for one identity can hold side by side.
    database.Execute("DELETE FROM vouchers WHERE expires <= ?", {ToColumn(now)});
    database.Execute("INSERT INTO vouchers VALUES (?, ?, ?, ?, ?)",
                     {Sha256(code), identity.Provider, identity.Subject, identity.Name, ToColumn(now + VoucherLife)});
    return code;
}

// The provider is part of the test, so a code issued for a sign-in with Google cannot reset a
// password. The check changes nothing, which lets the password reset run it once before the
// hashing and again in its transaction.
std::optional<Identity> Accounts::CheckVoucher(std::string_view provider, std::string_view code, Time now) {
    return FirstIdentity(database.Query(
        "SELECT provider, subject, name FROM vouchers WHERE code_hash = ? AND provider = ? AND expires > ?",
        {Sha256(code), provider, ToColumn(now)}));
}

void Accounts::RevokeVouchers(const Identity& identity) {
    // Removes every code of the identity, not just the one presented, so the codes in earlier
    // reset mails stop working too.
    database.Execute("DELETE FROM vouchers WHERE provider = ? AND subject = ?", {identity.Provider, identity.Subject});
}

} // namespace vellora::server
