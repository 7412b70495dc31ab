/*
 * Passes the player's race events on to the event bus of the component's world, where the units of
 * RaceEventUnits.h pick them up by hook name.
 */
#include "presentation/effects/scripting/RaceEventVsNotifier.h"

#include "presentation/effects/scripting/RaceEventUnits.h"
#include "race/SimulationManager.h"

namespace vellora {

void RaceEventVsNotifier::Subscribe() {
    const SimulationManager* host = SimulationManager::Instance();
    if (!host) {
        return;
    }
    // The handlers capture `this`, so the connections must be dropped before the component goes,
    // as OnDestroy does. Keeping `hook` as a view is fine because each name is a static constant.
    const auto forward = [this](const auto& event, std::string_view hook) {
        subscribedDelegates += event.Subscribe(
            [this, hook](const auto&... payload) { engine::EventBus::Of(GetWorld()).Trigger(hook, payload...); });
    };
    const RaceEventDelegates& events = host->GetEventDelegates(false);
    forward(events.OnCrashed, VsRaceEventCrashed::EventHookName);
    forward(events.OnFlagMissed, VsRaceEventFlagMissed::EventHookName);
    forward(events.OnCheckpoint, VsRaceEventCheckpoint::EventHookName);
    forward(events.OnGameFinished, VsRaceEventGameFinished::EventHookName);
    forward(events.OnJump, VsRaceEventJump::EventHookName);
}

} // namespace vellora
