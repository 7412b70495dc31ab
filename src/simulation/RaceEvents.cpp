/*
 * Hands the events of one step to their listeners, the crash first and the jump last; an optional
 * event without a value raises nothing, and one call can raise several kinds.
 */
#include "simulation/RaceEvents.h"

namespace vellora {
namespace {

template <typename T>
void RaiseIfPresent(Event<const T&>& event, const std::optional<T>& value) {
    if (value) {
        event.Raise(*value);
    }
}

} // namespace

void RaceEventDelegates::InvokeDelegates(RaceEvents events) {
    if (events.HasCrashed) {
        OnCrashed.Raise();
    }
    RaiseIfPresent(OnFlagMissed, events.FlagMissed);
    RaiseIfPresent(OnFlagHit, events.FlagHit);
    RaiseIfPresent(OnGameFinished, events.GameFinished);
    RaiseIfPresent(OnCheckpoint, events.Checkpoint);
    RaiseIfPresent(OnJump, events.Jump);
}

} // namespace vellora
