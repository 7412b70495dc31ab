#pragma once

#include "base/Event.h"
#include "framework/phases/GamePhase.h"

namespace vellora {

class CoreSystems;

/// Requests phases for something whose news can come faster than a phase machine switches. A machine drops a request
/// while another is pending; this remembers the latest such request and makes it again after the switch.
class PhaseRequester {
public:
    explicit PhaseRequester(CoreSystems& core) : core(core) {}

    void Request(GamePhase phase);
    /// Drops the request that is remembered, if any.
    void Forget() { retry.Disconnect(); }

private:
    CoreSystems& core;
    Connection retry;
};

} // namespace vellora
