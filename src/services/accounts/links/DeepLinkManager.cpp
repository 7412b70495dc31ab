/*
 * Matches incoming links against a fixed set of handlers. `Init` builds the handlers from the back
 * end's services, and each activated link is parsed once and offered to all of them in turn.
 */
#include "services/accounts/links/DeepLinkManager.h"

#include "engine/platform/Device.h"
#include "services/backend/IServiceBackend.h"

namespace vellora {
namespace {

// The handler keeps a reference, so the authentication must outlive it. For
// "link/auth-callback/google" the endpoint "google" becomes the type.
DeepLinkHandler DeepLinkAuthCallback(IAuthentication& authentication) {
    return {DeepLinkHandler::SCHEME_VLRDL, "link/auth-callback/",
            [&authentication](const DeepLink& link) { authentication.AuthCallback(link.Endpoint(), link.Parameters); }};
}

/// The host does not matter: only the id is taken, and it is looked up on the game's own service.
DeepLinkHandler DeepLinkGhost(IContentClient& contentClient) {
    return {DeepLinkHandler::SCHEME_HTTPS, "",
            [&contentClient](const DeepLink& link) { contentClient.DownloadGhost(std::string(link.Endpoint())); }};
}

} // namespace

void DeepLinkHandler::Process(const DeepLink& link) const {
    if (link.Scheme.starts_with(Scheme) && link.HostAndPath.starts_with(Host)) {
        Action(link);
    }
}

void DeepLinkManager::Init(IServiceBackend& serviceBackend) {
    // The handlers must be in place before the subscription and the launch link, since
    // `OnDeepLinkActivated` can only reach what is in this list.
    handlers = {DeepLinkAuthCallback(serviceBackend.Authentication()), DeepLinkGhost(serviceBackend.ContentClient())};
    activation = device.LinkActivated.Subscribe(*this, &DeepLinkManager::OnDeepLinkActivated);
    // An empty launch URL does nothing, as `Parse` finds no link in it.
    OnDeepLinkActivated(device.LaunchUrl);
}

void DeepLinkManager::OnDeepLinkActivated(const std::string& url) const {
    if (const std::optional<DeepLink> link = DeepLink::Parse(url)) {
        for (const DeepLinkHandler& handler : handlers) {
            handler.Process(*link);
        }
    }
}

} // namespace vellora
