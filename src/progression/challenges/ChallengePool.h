#pragma once

#include "progression/challenges/Challenge.h"

namespace vellora {

namespace engine {
class Random;
} // namespace engine

// A pick appends only challenges that the list does not hold yet, and gives how many it appended.
namespace Challenges {

/// The challenges that are always active.
struct ChallengeSet {
    ChallengeList Challenges;
};

/// A group of which every week of its pool gets a fixed number.
struct ChallengeCategory {
    std::size_t NumChallengesToPick() const { return std::min(numChallengesToPick, Challenges.size()); }
    std::size_t NumChallengesTotal() const { return Challenges.size(); }

    /// Picks fewer when the list holds too many of them already.
    std::size_t PickRandomAndPutInto(ChallengeList& list, engine::Random& random) const;
    std::size_t PickAllAndPutInto(ChallengeList& list) const;

    /// A note for designers.
    std::string CategoryInfo;
    ChallengeList Challenges;
    std::size_t numChallengesToPick = 0;
};

/// What one week's challenges are drawn from.
struct ChallengePool {
    std::size_t NumChallengesToPick() const;
    std::size_t NumChallengesTotal() const;

    std::size_t PickRandomAndPutInto(ChallengeList& list, engine::Random& random) const;
    std::size_t PickAllAndPutInto(ChallengeList& list) const;

    std::vector<ChallengeCategory> Categories;
};

} // namespace Challenges
} // namespace vellora
