/*
 * Raises the event of each registered listener whose signal has the sent name, at once and within
 * Send.
 */
#include "framework/Signals.h"

#include "framework/util/Lists.h"

namespace vellora {

void Signals::Register(SignalListener& toRegister) {
    Misc::AddUnique(receivers, &toRegister);
}

void Signals::Unregister(SignalListener& toUnregister) {
    Misc::RemoveUnordered(receivers, &toUnregister);
}

void Signals::Send(Signal signal) {
    // A listener whose signal was never set has an empty name too and would match.
    if (signal.Name.empty()) {
        return;
    }
    // Goes by index because a registration during Raise can reallocate the vector, which would
    // invalidate iterators.
    for (std::size_t index = 0; index < receivers.size(); ++index) {
        if (receivers[index]->SignalToListenFor == signal) {
            receivers[index]->OnReceive.Raise();
        }
    }
}

} // namespace vellora
