#pragma once

#include "progression/rewards/Reward.h"

#include <filesystem>

namespace vellora {

namespace engine {
class Assets;
} // namespace engine

enum class TierRarity { Bronze, Silver, Gold };

struct SeasonTier {
    /// On top of the tiers before it.
    std::int32_t TrophiesToUnlock = 0;
    std::optional<Reward> FreeReward;
    std::optional<Reward> PassReward;
};

/// A ladder of tiers, climbed with trophies. Tiers count from 0, and a player is *in* the tier whose goal comes next.
/// A query for a tier past the last one throws.
struct Season {
    struct TierInfo {
        int currentTierThreshold = 0;
        int nextTierThreshold = 0;
        int nextTierIndex = 0;

        bool operator==(const TierInfo&) const = default;
    };

    /// Makes each file of content/seasons loadable at its id. Throws when one is malformed.
    static void RegisterAll(engine::Assets& assets, const std::filesystem::path& contentFolder);

    /// The last tier once every goal is reached; 0 when there are no tiers.
    int GetTier(int trophies) const;
    /// The trophies that complete the tier, counted from the season's start; 0 below the first.
    int GetTierTotalTrophiesGoal(int tier) const;
    /// The totals at which the tier is entered and completed.
    std::pair<int, int> GetTierTotalTrophySpan(int tier) const;
    int GetTierTrophiesGoal(int tier) const;
    TierRarity GetRarityForTier(int tier) const;
    /// Once every tier is complete, both thresholds are the full sum.
    TierInfo CalcTierInfo(int totalTrophies) const;
    int LastTier() const { return static_cast<int>(SeasonTiers.size()) - 1; }

    engine::LocalizedString Title;
    std::vector<SeasonTier> SeasonTiers;
    int amountBronzeTiers = 10;
    int amountSilverTiers = 10;
    /// As authored. The game charges the catalogue's price for the ski pass.
    std::uint32_t PriceShards = 0;
};

} // namespace vellora
