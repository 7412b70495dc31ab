#pragma once

#include "server/Router.h"
#include "services/backend/hosted/AccountOperations.h"

// Each function is in the file of its name. docs/server.md lists the routes.
namespace vellora::server {

/// The content endpoint, below the server's origin.
constexpr const char* ContentPath = "/content";

/// Discovery, title data, news, remote content and the legal pages.
void AddTitleRoutes(Router& router);
/// Logins, and the links that give an account another one.
void AddLoginRoutes(Router& router);
/// Names, addresses, the newsletter, the policy agreement and deletion.
void AddAccountRoutes(Router& router);
/// The stand-ins for the sign-in providers, and their callbacks.
void AddSignInRoutes(Router& router);
void AddPasswordResetRoutes(Router& router);
/// User data, statistics, objects and the language.
void AddPlayerDataRoutes(Router& router);
void AddFileRoutes(Router& router);
/// The catalogue, inventories, purchases and claims.
void AddShopRoutes(Router& router);
void AddGhostRoutes(Router& router);

/// The file in the outbox that holds the latest mail to an account.
std::filesystem::path MailOf(const Call& call, const std::string& account);

/// What the caller may be told of its own account.
CombinedInfo DescribeCaller(Call& call, const Hosted::InfoRequest& request);

/// Refuses with 429 when the caller's address has set its share of new passwords, each of which costs a hash; gives
/// what uncounts this one, for a hash that finds its queue full.
std::function<void()> RequireNewPasswordFrom(Call& call);

/// Refuses with 429 and the wait in whole seconds unless it is zero.
void RequireNoWait(std::chrono::seconds wait, std::string_view what);

/// These refuse the request unless it is about the caller, and unless the text is an address of a sane length.
void RequireCaller(const Call& call, std::string_view accountId);
void RequireEmail(std::string_view text);

} // namespace vellora::server
