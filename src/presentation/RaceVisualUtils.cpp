/*
 * Reads the current race from the SimulationManager instance for displays. Each function looks the
 * instance up anew and checks it for null, so it can be called at any time during a scene's life.
 */
#include "presentation/RaceVisualUtils.h"

#include "race/SimulationManager.h"

namespace vellora::RaceVisualUtils {

float GetPlayerSpeedInKph() {
    const SimulationManager* host = SimulationManager::Instance();
    // Metres per second become km/h: 25 gives 90.
    return host ? host->GetCurrentPlayerData().Speed().Float() * msToKph : 0.0f;
}

bool IsOutsideTrack(bool ghost) {
    const SimulationManager* host = SimulationManager::Instance();
    return host && host->GetCurrentSkierData(ghost).IsOutsideTrack;
}

float GetProgress(bool ghost) {
    const SimulationManager* host = SimulationManager::Instance();
    // An empty list has no last checkpoint to divide by.
    if (!host || host->GetParameters().TrackCheckpoints.empty()) {
        return 0.0f;
    }
    const Parameters& parameters = host->GetParameters();
    const F64 covered = host->GetCurrentSkierData(ghost).SplineDistanceMeter - parameters.TrackStartSplinePos;
    // With the start at 20 and the last checkpoint at 1000, a skier at 510 gives (510 - 20) / 1000
    // = 0.49. Before the start the result is negative.
    return (covered / parameters.TrackCheckpoints.back()).Float();
}

} // namespace vellora::RaceVisualUtils
