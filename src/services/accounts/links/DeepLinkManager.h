#pragma once

#include "base/Event.h"
#include "services/accounts/links/DeepLink.h"

namespace vellora {

class IServiceBackend;

namespace engine {
struct Device;
} // namespace engine

/// Acts on the links whose scheme and host-and-path begin with its own.
struct DeepLinkHandler {
    static constexpr std::string_view SCHEME_VLRDL = "vlrdl";
    static constexpr std::string_view SCHEME_HTTPS = "https";

    void Process(const DeepLink& link) const;

    std::string_view Scheme;
    std::string_view Host;
    std::function<void(const DeepLink&)> Action;
};

/// Routes the links that open the game: the browser's return from a sign-in, and ghosts' share links.
class DeepLinkManager {
public:
    explicit DeepLinkManager(const engine::Device& device) : device(device) {}

    /// From now on links are handled, first the one that the game was opened with.
    void Init(IServiceBackend& serviceBackend);

    /// A link that no handler wants is ignored without a word.
    void OnDeepLinkActivated(const std::string& url) const;

private:
    const engine::Device& device;
    std::vector<DeepLinkHandler> handlers;
    Connection activation;
};

} // namespace vellora
