/*
 * Draws challenges into a caller's list, by category and summed over a pool. The pool's picks run
 * through `SumOver`, whose callback fills the list while its results are added up, so each
 * category sees what the earlier ones put in.
 */
#include "progression/challenges/ChallengePool.h"

#include "framework/util/Lists.h"

namespace vellora::Challenges {
namespace {

template <typename Count>
std::size_t SumOver(const std::vector<ChallengeCategory>& categories, Count count) {
    std::size_t sum = 0;
    for (const ChallengeCategory& category : categories) {
        sum += std::invoke(count, category);
    }
    return sum;
}

} // namespace

std::size_t ChallengeCategory::PickRandomAndPutInto(ChallengeList& list, engine::Random& random) const {
    // A const pick may not reorder the category, so a copy is shuffled.
    ChallengeList candidates = Challenges;
    SequenceExtensions::Shuffle(candidates, random);
    std::size_t added = 0;
    for (const auto& candidate : candidates) {
        // The quota is tested first, so nothing is added once it is met. With a quota of 2 and
        // candidates A, B and C, of which the list holds A, the pick passes over A and adds B and
        // C.
        if (added < numChallengesToPick && Misc::AddUnique(list, candidate)) {
            ++added;
        }
    }
    return added;
}

std::size_t ChallengeCategory::PickAllAndPutInto(ChallengeList& list) const {
    const std::size_t sizeBefore = list.size();
    for (const auto& challenge : Challenges) {
        Misc::AddUnique(list, challenge);
    }
    return list.size() - sizeBefore;
}

std::size_t ChallengePool::NumChallengesToPick() const {
    return SumOver(Categories, &ChallengeCategory::NumChallengesToPick);
}

std::size_t ChallengePool::NumChallengesTotal() const {
    return SumOver(Categories, &ChallengeCategory::NumChallengesTotal);
}

std::size_t ChallengePool::PickRandomAndPutInto(ChallengeList& list, engine::Random& random) const {
    return SumOver(Categories, [&](const auto& category) { return category.PickRandomAndPutInto(list, random); });
}

std::size_t ChallengePool::PickAllAndPutInto(ChallengeList& list) const {
    return SumOver(Categories, [&](const auto& category) { return category.PickAllAndPutInto(list); });
}

} // namespace vellora::Challenges
