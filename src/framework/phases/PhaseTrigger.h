#pragma once

#include "engine/scene/Component.h"
#include "framework/phases/GamePhase.h"

namespace vellora {

/// Requests follow-up phases when phases of one machine start.
class PhaseTrigger final : public engine::Component {
public:
    struct Trigger {
        GamePhase CurrentPhase;
        /// Requested of its own machine.
        GamePhase NextPhase;
        bool StopTriggerEvaluation = true;
    };

    PhaseTrigger(MetaPhase phasesToListenTo, std::vector<Trigger> triggers)
        : PhasesToListenTo(phasesToListenTo), Triggers(std::move(triggers)) {}

    const MetaPhase PhasesToListenTo;
    std::vector<Trigger> Triggers;

private:
    void OnStart() override;
    void OnPhaseStarted(GamePhase started);
};

/// Marks a `PhaseTrigger` on the same object as one that leads into the tutorial.
class CanTriggerTutorialPhase final : public engine::Component {};

} // namespace vellora
