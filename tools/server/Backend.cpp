#include "server/Backend.h"

#include "server/routes/Routes.h"

namespace vellora::server {

Backend::Backend(const std::filesystem::path& dataFolder, const std::filesystem::path& content,
                 const engine::Clock& clock, const Limits& limits, const StoreOptions& storage)
    : Store(dataFolder, storage), Title(TitleContent::Read(content)), Outbox(dataFolder / "outbox"), Guards(limits),
      clock(clock), verifier(content) {
    AddTitleRoutes(router);
    AddLoginRoutes(router);
    AddAccountRoutes(router);
    AddSignInRoutes(router);
    AddPasswordResetRoutes(router);
    AddPlayerDataRoutes(router);
    AddFileRoutes(router);
    AddShopRoutes(router);
    AddGhostRoutes(router);
}

Response Backend::Handle(const Request& request) {
    Call call{request, Store, Title, verifier, Guards, Outbox, std::chrono::floor<std::chrono::seconds>(clock.UtcNow()),
              Secret};
    return router.Dispatch(call);
}

} // namespace vellora::server
