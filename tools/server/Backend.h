#pragma once

#include "engine/platform/Clock.h"
#include "server/GhostVerifier.h"
#include "server/Router.h"
#include "server/limits/Limits.h"

namespace vellora::server {

/// The game's own service and the hosted service in one, without the network: a `Listener` hands it the requests.
class Backend {
public:
    /// Throws when the content is malformed or the data folder cannot be used (see `Store`).
    Backend(const std::filesystem::path& dataFolder, const std::filesystem::path& content, const engine::Clock& clock,
            const Limits& limits = {}, const StoreOptions& storage = {});

    /// Any thread may call it. It never throws.
    Response Handle(const Request& request);

    server::Store Store;
    TitleContent Title;
    /// Each mail is a text file here.
    const std::filesystem::path Outbox;
    /// The throttles that every request shares.
    Safeguards Guards;
    /// Given by the program that started the server, so that its game can tell this server from another; see
    /// `ServerProof`. Set it before the first request.
    std::string Secret;

private:
    const engine::Clock& clock;
    GhostVerifier verifier;
    Router router;
};

} // namespace vellora::server
