/*
 * Narrows the recorded challengers down to at most two opponents for one race. `FindChallengers`
 * collects pointers to those that fit the track and weather and sorts them by falling sort key,
 * and `ChooseChallengers` depends on that order to find its place in the list. The pointers lead
 * into the containers, which must outlive both the list and the choice.
 */
#include "ui/menus/opponents/ChallengerChoice.h"

#include "engine/platform/Random.h"

#include <algorithm>

namespace vellora {

ChallengerList FindChallengers(std::span<const GhostChallengerContainer* const> containers, std::string_view trackName,
                               Weather weather) {
    ChallengerList found;
    for (const GhostChallengerContainer* container : containers) {
        for (const GhostChallenger& challenger : container->GhostChallengers) {
            if (challenger.Info.IsCompatibleWithParams(trackName, weather)) {
                found.push_back(&challenger);
            }
        }
    }
    // A larger key is a slower result. Equal keys keep the order of the containers.
    std::stable_sort(found.begin(), found.end(), [](const GhostChallenger* left, const GhostChallenger* right) {
        return left->Info.Result.GetSortKeyUnchecked() > right->Info.Result.GetSortKeyUnchecked();
    });
    return found;
}

ChallengerChoice ChooseChallengers(const ChallengerList& candidates, const RaceResult& personalBest,
                                   engine::Random& random) {
    if (candidates.empty()) {
        return {};
    }
    // The search leaves out the last candidate, so a player whom nobody beats gets `end() - 1`,
    // the fastest, and `harder` can be dereferenced.
    const auto harder = std::find_if(candidates.begin(), candidates.end() - 1, [&](const GhostChallenger* candidate) {
        return candidate->Info.Result.GetSortKeyUnchecked() < personalBest.GetSortKeyOrWorst();
    });
    const auto position = static_cast<int>(harder - candidates.begin());
    if (position == 0) {
        return {*harder};
    }
    // With `harder` at position 5 the bounds are 2 and 4; at position 1 both are 0.
    return {*harder, candidates[static_cast<std::size_t>(random.Range(std::max(0, position - 3), position - 1))]};
}

} // namespace vellora
