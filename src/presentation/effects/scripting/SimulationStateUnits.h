#pragma once

#include "engine/effects/graph/Unit.h"
#include "framework/tracks/DMathUtil.h"
#include "simulation/SimulationState.h"

// The units that read a skier's newest state.
namespace vellora {

enum class SplineDistanceUnit { Meter, Fraction };

class VsGetSimulationStateBase : public engine::Unit {
public:
    /// Without a ghost it reads the player either way.
    engine::ValueInput<bool> IsGhost{*this, "IsGhost"};

protected:
    /// The default state without a race.
    SimulationState GetSimulationState() const;
};

/// A unit whose one output is a member of the state, as a float where that is in fixed point.
template <auto Member>
class VsGetSimulationStateMember : public VsGetSimulationStateBase {
    static float ForGraph(F64 number) { return number.Float(); }
    static engine::Vector3 ForGraph(const DVector3& vector) { return DMathUtil::GetVector3(vector); }
    static auto ForGraph(std::integral auto plain) { return plain; }

public:
    explicit VsGetSimulationStateMember(std::string_view key)
        : Output(*this, key, [this] { return ForGraph(GetSimulationState().*Member); }) {}

    engine::ValueOutput<decltype(ForGraph(SimulationState{}.*Member))> Output;
};

struct VsGetSimulationStateIsFlying final : VsGetSimulationStateMember<&SimulationState::IsFlying> {
    VsGetSimulationStateIsFlying() : VsGetSimulationStateMember("IsFlying") {}
};

struct VsGetSimulationStatePosition final : VsGetSimulationStateMember<&SimulationState::Position> {
    VsGetSimulationStatePosition() : VsGetSimulationStateMember("Position") {}
};

struct VsGetSimulationStateVelocity final : VsGetSimulationStateMember<&SimulationState::Velocity> {
    VsGetSimulationStateVelocity() : VsGetSimulationStateMember("Velocity") {}
};

struct VsGetSimulationStateRotationalVelocity final : VsGetSimulationStateMember<&SimulationState::RotationalVelocity> {
    VsGetSimulationStateRotationalVelocity() : VsGetSimulationStateMember("RotationalVelocity") {}
};

struct VsGetSimulationStateGroundPosition final : VsGetSimulationStateMember<&SimulationState::GroundPosition> {
    VsGetSimulationStateGroundPosition() : VsGetSimulationStateMember("GroundPosition") {}
};

struct VsGetSimulationStateGroundNormal final : VsGetSimulationStateMember<&SimulationState::GroundNormal> {
    VsGetSimulationStateGroundNormal() : VsGetSimulationStateMember("GroundNormal") {}
};

struct VsGetSimulationStateGroundForward final : VsGetSimulationStateMember<&SimulationState::GroundForward> {
    VsGetSimulationStateGroundForward() : VsGetSimulationStateMember("GroundForward") {}
};

struct VsGetSimulationStateLean final : VsGetSimulationStateMember<&SimulationState::Lean> {
    VsGetSimulationStateLean() : VsGetSimulationStateMember("Lean") {}
};

struct VsGetSimulationStateHeight final : VsGetSimulationStateMember<&SimulationState::Height> {
    VsGetSimulationStateHeight() : VsGetSimulationStateMember("Uprightness") {}
};

struct VsGetSimulationStateCurrentFlagPair final : VsGetSimulationStateMember<&SimulationState::CurrentFlagPair> {
    VsGetSimulationStateCurrentFlagPair() : VsGetSimulationStateMember("CurrentFlagPair") {}
};

struct VsGetSimulationStatePassedFlagCount final : VsGetSimulationStateMember<&SimulationState::PassedFlagCount> {
    VsGetSimulationStatePassedFlagCount() : VsGetSimulationStateMember("PassedFlagCount") {}
};

struct VsGetSimulationStateCurrentCheckpoint final : VsGetSimulationStateMember<&SimulationState::CurrentCheckpoint> {
    VsGetSimulationStateCurrentCheckpoint() : VsGetSimulationStateMember("CurrentCheckpoint") {}
};

struct VsGetSimulationStateIsOutsideTrack final : VsGetSimulationStateMember<&SimulationState::IsOutsideTrack> {
    VsGetSimulationStateIsOutsideTrack() : VsGetSimulationStateMember("IsOutsideTrack") {}
};

class VsGetSimulationStateDistanceBase : public VsGetSimulationStateBase {
public:
    engine::ValueInput<SplineDistanceUnit> DistanceUnit{*this, "DistanceUnit", SplineDistanceUnit::Meter};

protected:
    /// A fraction is of the finish's place on the lane, which begins before the start. Throws for an unknown unit.
    float InChosenUnit(F64 metres) const;
};

/// From the start; 0 without a race.
struct VsGetSimulationStateSplineDistance final : VsGetSimulationStateDistanceBase {
    float Read() const;
    engine::ValueOutput<float> SplineDistance{*this, "SplineDistance", [this] { return Read(); }};
};

/// Positive when the chosen skier is ahead of the other; 0 without a race.
struct VsGetSimulationStateLeadInSplineDistance final : VsGetSimulationStateDistanceBase {
    float Read() const;
    engine::ValueOutput<float> LeadSplineDistance{*this, "LeadSplineDistance", [this] { return Read(); }};
};

/// From 0 at the last checkpoint to 1 at the next, and not limited to that; 1 when none is ahead, 0 without a race.
struct VsGetSimulationStateCheckpointProgress final : VsGetSimulationStateBase {
    float Read() const;
    engine::ValueOutput<float> CheckpointProgress{*this, "CheckpointProgress", [this] { return Read(); }};
};

struct VsGetSimulationStateHasOnlyPassedStart final : VsGetSimulationStateBase {
    bool Read() const { return GetSimulationState().CurrentCheckpoint == 0; }
    engine::ValueOutput<bool> HasOnlyPassedStart{*this, "HasOnlyPassedStart", [this] { return Read(); }};
};

/// False without a race.
struct VsGetSimulationStateIsNextCheckpointLast final : VsGetSimulationStateBase {
    bool Read() const;
    engine::ValueOutput<bool> IsNextCheckpointLast{*this, "IsNextCheckpointLast", [this] { return Read(); }};
};

} // namespace vellora
