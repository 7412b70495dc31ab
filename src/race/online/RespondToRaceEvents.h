#pragma once

#include "engine/scene/Component.h"

namespace vellora {

class SimulationManager;
enum class SimulationStatus;

/// Reports each race's start, missed gates and finish to analytics. It follows the race host from scene to scene.
class RespondToRaceEvents final : public engine::Component {
public:
    void FindNewSimulationToListenTo();

private:
    void OnEnable() override;
    void OnDisable() override;

    void HandleSimulationStatusChanged(SimulationManager& host, SimulationStatus oldStatus, SimulationStatus newStatus);

    Connection statusChanges;
    /// From a race's start to its finish. Another scene's loading does not end it.
    Connection missedGates;
};

} // namespace vellora
