#pragma once

#include "base/Event.h"

#include <string_view>
#include <vector>

namespace vellora {

/// A broadcast without arguments, known by its name.
struct Signal {
    std::string_view Name;

    bool operator==(const Signal&) const = default;
};

struct SignalListener {
    Signal SignalToListenFor;
    Event<> OnReceive;
};

/// The bus between senders and listeners that live in different scenes.
class Signals {
public:
    /// The listener must unregister before it dies.
    void Register(SignalListener& toRegister);
    void Unregister(SignalListener& toUnregister);
    /// Also reaches listeners that register during the send.
    void Send(Signal signal);

private:
    std::vector<SignalListener*> receivers;
};

} // namespace vellora
