#pragma once

#include "engine/scene/Component.h"
#include "framework/CoreSystems.h"

namespace vellora {

/// A request for one phase, for binding to a button or another event.
class SetGamePhase final : public engine::Component {
public:
    explicit SetGamePhase(GamePhase phase) : phaseToSet(phase) {}

    void Set() {
        if (GamePhases* machine = Machine()) {
            machine->SetNextPhase(phaseToSet);
        }
    }

    /// Of the machine that the request goes to.
    std::optional<GamePhase> CurrentPhase() const {
        const GamePhases* machine = Machine();
        return machine ? machine->CurrentPhase() : std::nullopt;
    }

private:
    GamePhases* Machine() const {
        const CoreSystems* core = CoreSystems::Instance();
        return core ? core->GetGamePhasesFor(phaseToSet.MetaPhase) : nullptr;
    }

    GamePhase phaseToSet;
};

} // namespace vellora
