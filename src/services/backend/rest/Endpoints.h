#pragma once

/// The paths and headers of the game's own service. docs/server.md says what each does.
namespace vellora::Endpoints {

constexpr const char* Hello = "/hello";
constexpr const char* Config = "/hello/config";
constexpr const char* Health = "/hello/checks/health";
/// Followed by the ghost's id, on the services endpoint and on the content endpoint.
constexpr const char* Ghost = "/ghost/";
constexpr const char* Promote = "/user/promote";
constexpr const char* AgreeToPolicy = "/user/policy/agree";
constexpr const char* DeleteUser = "/user/delete";
constexpr const char* Newsletter = "/user/newsletter";
constexpr const char* NewsletterSubscribe = "/user/newsletter/subscribe";
constexpr const char* NewsletterUnsubscribe = "/user/newsletter/unsubscribe";
constexpr const char* NewsletterDelete = "/user/newsletter/delete";
constexpr const char* InventoryClaim = "/user/inventory/claim";
/// Followed by the title id, "/" and the operation's name.
constexpr const char* Hosted = "/hosted/";
/// Below the start URL of discovery; see `RemoteCatalog`.
constexpr const char* RemoteContent = "/android";

// For the browser.
constexpr const char* GoogleSignIn = "/auth/google/authorize";
constexpr const char* GoogleCallback = "/auth/google/callback";
constexpr const char* AppleSignIn = "/auth/apple/authorize";
constexpr const char* AppleCallback = "/auth/apple/callback";
constexpr const char* Terms = "/web/compliance/terms";
constexpr const char* Privacy = "/web/compliance/privacy";

constexpr const char* AppVersionHeader = "X-VLR-AppVersion";
constexpr const char* AuthorizationHeader = "X-Authorization";
constexpr const char* EntityTokenHeader = "X-EntityToken";

} // namespace vellora::Endpoints
