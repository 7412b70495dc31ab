#pragma once

#include "framework/GameMode.h"

#include <string>

namespace vellora::Challenges {

/// Whether a race is the mandatory tutorial.
enum class TutorialState { INACTIVE, ACTIVE, ANY };

/// The facts of a race or, as a filter, the races that count. The default filter takes every race but the tutorial.
struct RaceParameters {
    GameMode Mode = GameMode::ANY;
    /// The track's name. A filter without one takes every track.
    std::string Track;
    /// In a filter, that the race must be won.
    bool HasPlayerWon = false;
    Challenges::TutorialState TutorialState = Challenges::TutorialState::INACTIVE;
};

inline bool IsRelevantForThisChallenge(const RaceParameters& filter, const RaceParameters& race) {
    const bool isSameTrack = filter.Track.empty() || filter.Track == race.Track;
    const bool isSameMode = filter.Mode == GameMode::ANY || filter.Mode == race.Mode;
    const bool hasMetWinRequirement = !filter.HasPlayerWon || race.HasPlayerWon;
    const bool hasMetTutorialRequirement =
        filter.TutorialState == TutorialState::ANY || filter.TutorialState == race.TutorialState;
    return isSameTrack && isSameMode && hasMetWinRequirement && hasMetTutorialRequirement;
}

} // namespace vellora::Challenges
