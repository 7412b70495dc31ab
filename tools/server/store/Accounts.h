#pragma once

#include "server/store/Database.h"

#include <chrono>

namespace vellora::server {

using Time = std::chrono::sys_seconds;

/// A session's use that is due to be written, and has not been.
struct DueUse {
    enum class Credential { Ticket, EntityToken };
    Credential By;
    /// The hash of the ticket or token.
    std::string Hash;
    Time Now;
};

struct Account {
    std::string Id;
    Time Created;
    Time LastLogin;
    /// This and the following are empty until they are set.
    std::string DisplayName;
    std::string Username;
    std::string Email;
    std::string PasswordHash;
};

/// Someone for whom a provider vouches.
struct Identity {
    static constexpr const char* Device = "device";
    static constexpr const char* Google = "google";
    static constexpr const char* Apple = "apple";
    /// Whoever reads the mail of the account whose id is the subject.
    static constexpr const char* Mailbox = "mailbox";

    std::string Provider;
    /// The hash of a device id, or the e-mail address known to a sign-in provider.
    std::string Subject;
    std::string Name;
};

/// Accounts, the identities that open them, and their sessions. Names and addresses match in any case.
class Accounts {
public:
    explicit Accounts(Database& database) : database(database) {}

    /// Gives the new account's id.
    std::string Create(Time now);
    void Delete(std::string_view id);

    std::optional<Account> Find(std::string_view id);
    /// These give the id of the account.
    std::optional<std::string> WithDisplayName(std::string_view name);
    std::optional<std::string> WithUsername(std::string_view username);
    std::optional<std::string> WithEmail(std::string_view email);
    std::optional<std::string> WithIdentity(const Identity& identity);

    void SetDisplayName(std::string_view id, std::string_view name);
    void SetLogin(std::string_view id, std::string_view username, std::string_view email);
    /// Takes a hash from `HashPassword`.
    void SetPasswordHash(std::string_view id, std::string_view hash);

    /// Takes the identity from any account that had it.
    void Link(std::string_view id, const Identity& identity);
    std::optional<Identity> LinkedIdentity(std::string_view id, std::string_view provider);

    /// Gives the session's ticket. An account's oldest sessions end when it has too many, and every session ends
    /// once it has not been used for `lifetime`.
    std::string OpenSession(std::string_view id, Time now, std::chrono::seconds lifetime);
    void CloseSessions(std::string_view id);
    static std::string EntityTokenOf(std::string_view ticket);
    /// These give the account of a session that has been used within `lifetime`, and count this as a use; none for
    /// any other text. A use is written only now and then; given `due`, one that is due is put there for `Note` rather
    /// than written, so that a caller that must not wait for the writer can leave it to another thread.
    std::optional<std::string> WithTicket(std::string_view ticket, Time now, std::chrono::seconds lifetime,
                                          std::optional<DueUse>* due = nullptr);
    std::optional<std::string> WithEntityToken(std::string_view token, Time now, std::chrono::seconds lifetime,
                                               std::optional<DueUse>* due = nullptr);
    /// Writes a use that `WithTicket` or `WithEntityToken` left.
    void Note(const DueUse& use);

    /// A code that proves `identity` for the next half hour. It serves more than once, because a player whose link
    /// ends in a conflict recovers the other account with the same code.
    std::string IssueVoucher(const Identity& identity, Time now);
    std::optional<Identity> CheckVoucher(std::string_view provider, std::string_view code, Time now);
    void RevokeVouchers(const Identity& identity);

private:
    /// Finds a session by a hash, with its last use; and counts a use, or leaves it in `due`.
    std::optional<std::string> UseSession(DueUse::Credential by, std::string hash, Time now,
                                          std::chrono::seconds lifetime, std::optional<DueUse>* due);

    Database& database;
};

} // namespace vellora::server
