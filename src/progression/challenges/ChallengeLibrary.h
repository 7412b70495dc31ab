#pragma once

#include "progression/challenges/ChallengePool.h"

#include <filesystem>

namespace vellora::Challenges {

/// Every challenge of the game; docs/challenges.md has the format.
struct ChallengeLibrary {
    /// From the files of content/challenges. Throws when one is malformed, or when an id is unknown or used twice.
    static ChallengeLibrary Read(const std::filesystem::path& contentFolder);

    ChallengeSet Permanent;
    /// The weeks take them in turn.
    std::vector<ChallengePool> Pools;
};

} // namespace vellora::Challenges
