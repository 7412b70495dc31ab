#include "base/Files.h"
#include "server/routes/Page.h"
#include "server/routes/Routes.h"
#include "server/store/Secrets.h"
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
    // Whoever asks has a share of his own, so that a stranger can use up neither the owner's mails nor his code,
    // which works until it expires or a new password is chosen.
    RequireNoWait(call.Guards.ResetMails.Take(*account + '|' + call.Http.Address, call.Now), "mails to this address");
    RequireNoWait(call.Guards.ResetMailsFromAddress.Take(call.Http.Address, call.Now), "reset mails");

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

/// The code must still hold in the transaction that stores the new password.
Response StorePassword(Call& call, const std::string& code, const std::string& password) {
    const std::string hash = HashPassword(password);

    Accounts& accounts = call.Store.Accounts;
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

/// The new password is hashed on a thread of its own, outside any transaction.
Outcome SetPassword(Call& call) {
    const std::string code = call.Http.Field("code");
    const std::string password = call.Http.Field("password");
    if (!call.Store.Accounts.CheckVoucher(Identity::Mailbox, code, call.Now)) {
        return Expired();
    }
    if (!AccountRules::IsPassword(password)) {
        return ShowForm(call, Status::BadRequest);
    }
    std::function<void()> giveBack = RequireNewPasswordFrom(call);
    return Aside{Pool::Hashing, [code, password](Call& call) { return StorePassword(call, code, password); },
                 std::move(giveBack)};
}

} // namespace

std::filesystem::path MailOf(const Call& call, const std::string& account) {
    return call.Outbox / (account + ".txt");
}

void AddPasswordResetRoutes(Router& router) {
    router.Add(SendAccountRecoveryEmail);
    router.Add("GET", ResetPath, Access::Open, [](Call& call) { return ShowForm(call, Status::Ok); });
    router.AddSlow("POST", ResetPath, Access::Open, SetPassword);
}

} // namespace vellora::server
