/*
 * Computes the values that are derived from a skier's state rather than copied out of it. Each
 * read fetches the state of the player or the ghost afresh from the running race and relates it to
 * the track's start and checkpoints. Distances pass through InChosenUnit last, so both distance
 * units treat metres and fractions alike.
 */
#include "presentation/effects/scripting/SimulationStateUnits.h"

#include "race/SimulationManager.h"

namespace vellora {

SimulationState VsGetSimulationStateBase::GetSimulationState() const {
    const SimulationManager* host = SimulationManager::Instance();
    return host ? host->GetCurrentSkierData(IsGhost.Read()) : SimulationState::NewDefault();
}

// Call it only while a race exists: the fraction branch uses the manager unchecked, and both
// callers return 0 before that.
float VsGetSimulationStateDistanceBase::InChosenUnit(F64 metres) const {
    switch (DistanceUnit.Read()) {
        case SplineDistanceUnit::Meter: return metres.Float();
        case SplineDistanceUnit::Fraction: {
            // A track without checkpoints has no length to be a fraction of.
            const auto& checkpoints = SimulationManager::Instance()->GetParameters().TrackCheckpoints;
            // With the start at 100 and the finish at 1200, a skier at 650 has come 550 and gets
            // 550 / 1200, about 0.46.
            return checkpoints.empty() ? 0.0f : (metres / checkpoints.back()).Float();
        }
    }
    throw std::invalid_argument("That distance unit is not implemented.");
}

float VsGetSimulationStateSplineDistance::Read() const {
    const SimulationManager* host = SimulationManager::Instance();
    return host ? InChosenUnit(GetSimulationState().SplineDistanceMeter - host->GetParameters().TrackStartSplinePos)
                : 0.0f;
}

float VsGetSimulationStateLeadInSplineDistance::Read() const {
    const SimulationManager* host = SimulationManager::Instance();
    if (!host) {
        return 0.0f;
    }
    const bool isGhost = IsGhost.Read();
    // With the player at 430 and the ghost at 400, the player's lead is 30 and the ghost's is -30.
    // Without a ghost both reads give the player, so the lead is 0.
    return InChosenUnit(host->GetCurrentSkierData(isGhost).SplineDistanceMeter -
                        host->GetCurrentSkierData(!isGhost).SplineDistanceMeter);
}

float VsGetSimulationStateCheckpointProgress::Read() const {
    const SimulationManager* host = SimulationManager::Instance();
    if (!host) {
        return 0.0f;
    }
    const Parameters& track = host->GetParameters();
    const SimulationState state = GetSimulationState();
    // A negative checkpoint would turn into a huge index here and so count as none ahead.
    const auto next = static_cast<std::size_t>(state.CurrentCheckpoint);
    if (next >= track.TrackCheckpoints.size()) {
        return 1.0f;
    }
    // With checkpoints at 300 and 700 and CurrentCheckpoint at 1, a skier at 400 gets (400 - 300)
    // / 400 = 0.25.
    const F64 start = next > 0 ? track.TrackCheckpoints[next - 1] : track.TrackStartSplinePos;
    const F64 length = track.TrackCheckpoints[next] - start;
    return length > F64::Zero ? ((state.SplineDistanceMeter - start) / length).Float() : 0.0f;
}

bool VsGetSimulationStateIsNextCheckpointLast::Read() const {
    const SimulationManager* host = SimulationManager::Instance();
    // With three checkpoints this is true while CurrentCheckpoint is 2.
    return host && std::ssize(host->GetParameters().TrackCheckpoints) == GetSimulationState().CurrentCheckpoint + 1;
}

} // namespace vellora
