#include "base/Files.h"
#include "server/routes/Page.h"
#include "server/routes/Routes.h"
#include "services/accounts/AccountRules.h"

#include <fmt/core.h>

namespace vellora::server {
namespace {

constexpr const char* ResetPath = "/web/password";
constexpr const char* PageTitle = "Choose a new password";

NoFields SendAccountRecoveryEmail(Call& call, const Hosted::SendAccountRecoveryEmail& request) {
    RequireEmail(request.Email);
    Require(request.TitleId == TitleId, ErrorCode::InvalidTitleId, "This is another title's server");
    const auto account = call.Store.Accounts.WithEmail(request.Email);
    Require(account.has_value(), ErrorCode::AccountNotFound, "No account has this address");
    if (!call.Guards.ResetMails.Take(*account, call.Now)) {
        throw Refusal{Status::TooManyRequests, ErrorCode::TooManyAttempts,
                      "Too many mails to this address: try again within the hour"};
    }
    // Only the latest mail is kept, so only its code works.
    call.Store.Accounts.RevokeVouchers({Identity::Mailbox, *account});

    // The mail holds a path, not a whole address: the caller chooses the host name under which it reaches us.
    const std::string code = call.Store.Accounts.IssueVoucher({Identity::Mailbox, *account}, call.Now);
    const std::string mail = fmt::format("To: {}\nSubject: Your Vellora password\n\n"
                                         "To choose a new password, open this page of the server within half an hour:\n"
                                         "{}?code={}\n",
                                         request.Email, ResetPath, code);
    if (const std::error_code error = WriteFileAtomically(MailOf(call, *account), mail, FileAccess::OwnerOnly)) {
        throw std::system_error(error, "The outbox");
    }
    return {};
}

Response ShowForm(Call& call, int status) {
    return Page(PageTitle,
                fmt::format(R"(<form method="post" action="{}">
<input type="hidden" name="code" value="{}">
<label>New password, {} to {} characters <input type="password" name="password" required autofocus></label>
<button>Save</button>
</form>)",
                            ResetPath, EscapeHtml(call.Http.Field("code")), AccountRules::PasswordMinLength,
                            AccountRules::PasswordMaxLength),
                status);
}

Response Expired() {
    return Page(PageTitle, "<p>This link has expired. Ask for a new one in the game.</p>", Status::BadRequest);
}

/// The new password is hashed outside any transaction; the code must still hold in the one that stores it.
Response SetPassword(Call& call) {
    Accounts& accounts = call.Store.Accounts;
    const std::string code = call.Http.Field("code");
    if (!accounts.CheckVoucher(Identity::Mailbox, code, call.Now)) {
        return Expired();
    }
    if (!AccountRules::IsPassword(call.Http.Field("password"))) {
        return ShowForm(call, Status::BadRequest);
    }
    const std::string hash = HashPasswordAside(call, call.Http.Field("password"));

    Database::Transaction transaction(call.Store.Tables);
    const auto reader = accounts.CheckVoucher(Identity::Mailbox, code, call.Now);
    if (!reader) {
        return Expired();
    }
    accounts.SetPasswordHash(reader->Subject, hash);
    accounts.RevokeVouchers(*reader);
    accounts.CloseSessions(reader->Subject);
    transaction.Commit();
    return Page("Password changed", "<p>You can now sign in with it.</p>");
}

} // namespace

std::filesystem::path MailOf(const Call& call, const std::string& account) {
    return call.Outbox / (account + ".txt");
}

void AddPasswordResetRoutes(Router& router) {
    router.Add(SendAccountRecoveryEmail);
    router.Add("GET", ResetPath, Access::Open, [](Call& call) { return ShowForm(call, Status::Ok); });
    router.Add("POST", ResetPath, Access::Open, SetPassword, Router::Locking::Manual);
}

} // namespace vellora::server
