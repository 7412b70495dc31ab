#pragma once

#include "base/Event.h"

namespace vellora {

/// Callbacks around unloading a track and restarting a race. Each runs at most once. The world holds the one
/// instance: `world.Shared<CleanupCallbacks>()`.
struct CleanupCallbacks {
    Event<> PreTrackUnload;
    Event<> PostTrackUnload;
    Event<> PreRaceRestart;
    Event<> PostRaceRestart;

    void TriggerPreTrackUnload() { Trigger(PreTrackUnload); }
    void TriggerPostTrackUnload() { Trigger(PostTrackUnload); }
    void TriggerPreRaceRestart() { Trigger(PreRaceRestart); }
    void TriggerPostRaceRestart() { Trigger(PostRaceRestart); }

private:
    static void Trigger(Event<>& callbacks) { std::exchange(callbacks, {}).Raise(); }
};

} // namespace vellora
