#pragma once

#include "race/ghosts/GhostChallenger.h"

#include <span>

namespace vellora {

namespace engine {
class Random;
} // namespace engine

using ChallengerList = std::vector<const GhostChallenger*>;

/// Those who raced that track in that weather, from the slowest to the fastest.
ChallengerList FindChallengers(std::span<const GhostChallengerContainer* const> containers, std::string_view trackName,
                               Weather weather);

struct ChallengerChoice {
    /// The slowest who still beats the player, or else the fastest. Null only without candidates.
    const GhostChallenger* Harder = nullptr;
    /// One from a little further down; null when `Harder` is the slowest.
    const GhostChallenger* Weaker = nullptr;
};

/// The candidates run from the slowest to the fastest.
ChallengerChoice ChooseChallengers(const ChallengerList& candidates, const RaceResult& personalBest,
                                   engine::Random& random);

} // namespace vellora
