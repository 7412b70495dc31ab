/*
 * Connects components to the signals of the core systems: a receiver is registered from enabling
 * to disabling, and a sender passes on its own signal or, statically, a given one.
 */
#pragma once

#include "engine/scene/Component.h"
#include "framework/CoreSystems.h"

namespace vellora {

/// Raises `OnReceive` for its signal while it is enabled.
class SignalReceiver final : public engine::Component, public SignalListener {
public:
    explicit SignalReceiver(Signal signal) : SignalListener{signal} {}

    void TriggerOnReceive() { OnReceive.Raise(); }

private:
    // The core systems must exist from here until the receiver is disabled.
    void OnEnable() override { CoreSystems::Instance()->Signals.Register(*this); }
    void OnDisable() override { CoreSystems::Instance()->Signals.Unregister(*this); }
};

class SignalSender final : public engine::Component {
public:
    explicit SignalSender(Signal signal) : SignalToSend(signal) {}

    void Send() const { Send(SignalToSend); }
    static void Send(Signal signal) { CoreSystems::Instance()->Signals.Send(signal); }

    Signal SignalToSend;
};

} // namespace vellora
