#pragma once

#include "base/Event.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "math/F64.h"

namespace vellora {

class Gate;
class SegmentedCurve;
class SimulationManager;
struct FlagHitEvent;

struct GateInfo {
    /// Turns each gate the right way round, and orders them along the spline.
    static std::vector<GateInfo> BuildSortedGateInfos(const std::vector<Gate*>& gates, const SegmentedCurve& spline);

    engine::Ref<Gate> GateObject;
    F64 SplinePosition;
};

/// Makes the scene's gates follow the player's simulation while it lives. The scene must have one `Gate` for each flag
/// pair of the track.
class GameRaceWorld {
public:
    /// Stands every flag up.
    explicit GameRaceWorld(SimulationManager& raceHost);

    /// By the simulation's gate number.
    const std::vector<GateInfo>& LiveSkierGateInfos() const { return gates; }

    /// Shows the pillars of the next few gates, and of no others.
    void Update();
    void ResetFlagPairs();
    /// Ends the determinism recorder's pass, and saves a recording as "race" in the working folder.
    void Reset();
    /// An index that is no gate's is ignored.
    void ResetFlagPair(int index);
    void OnFlagHit(const FlagHitEvent& hit);

private:
    Gate* GateAt(int index) const;
    /// Level and of unit length.
    engine::Vector3 WayOfSkier(const Gate& gate, bool isLeftFlag) const;

    SimulationManager& host;
    std::vector<GateInfo> gates;
    Connections connections;
};

} // namespace vellora
