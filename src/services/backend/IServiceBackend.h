#pragma once

#include "base/Event.h"
#include "engine/tasks/Future.h"
#include "services/accounts/IAuthentication.h"
#include "services/backend/IContentClient.h"
#include "services/backend/IPlayerSynchronization.h"

namespace vellora {

struct GhostDataPair;

/// Everything online, with the real back end or the mock behind it.
class IServiceBackend {
public:
    virtual ~IServiceBackend() = default;

    /// Starts discovery and the login.
    virtual void Init() = 0;
    /// True once discovery has ended, successfully or not; false again while it is repeated.
    virtual bool IsReady() const = 0;
    virtual bool IsOnline() const = 0;
    /// Starts to re-evaluate `IsOnline`.
    virtual void UpdateOnlineStatus() = 0;
    virtual engine::Task<bool> PerformHealthCheck() = 0;

    virtual IAuthentication& Authentication() = 0;
    virtual IPlayerSynchronization& PlayerSynchronization() = 0;
    virtual IContentClient& ContentClient() = 0;
    /// None before the login has ended.
    virtual std::optional<LoginResponse> GetLoginResponse() const = 0;

    /// Makes one attempt, which goes on if nobody waits for it. Gives whether the server has taken the ghost; a
    /// failure is also logged.
    virtual engine::Future<bool> UploadGhost(const std::string& id, const GhostDataPair& ghost) = 0;

    /// Discovery raises it with true before the login, and again at its end whether or not anything changed.
    Event<bool> OnlineStatusChanged;
};

} // namespace vellora
