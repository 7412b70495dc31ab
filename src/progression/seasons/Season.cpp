/*
 * Reads season ladders from TOML files and works out where a trophy total stands on them. Each
 * tier stores just its own increment, and GetTierTotalTrophiesGoal sums these into the totals on
 * which GetTier, the span and CalcTierInfo rest. Increments of 10, 10 and 20 give totals of 10, 20
 * and 40.
 */
#include "progression/seasons/Season.h"

#include "engine/assets/Assets.h"
#include "framework/util/detail/TomlFile.h"
#include "progression/rewards/detail/RewardToml.h"

namespace vellora {
namespace {

SeasonTier ReadTier(toml::node_view<const toml::node> tier) {
    // A missing trophies value throws, while a missing free or pass table just leaves that reward
    // empty.
    return {tier["trophies"].value<std::int32_t>().value(), ReadReward(tier["free"]), ReadReward(tier["pass"])};
}

Season ReadSeason(const toml::table& file) {
    Season season{.Title = engine::LocalizedString(file["title"].value<std::string>().value())};
    season.amountBronzeTiers = file["bronzeTiers"].value_or(season.amountBronzeTiers);
    season.amountSilverTiers = file["silverTiers"].value_or(season.amountSilverTiers);
    season.PriceShards = file["priceShards"].value_or(0u);
    // An index past the end gives an empty view, which ends the loop; a file without tiers yields
    // an empty ladder.
    for (std::size_t index = 0; file["tiers"][index]; ++index) {
        season.SeasonTiers.push_back(ReadTier(file["tiers"][index]));
    }
    return season;
}

} // namespace

void Season::RegisterAll(engine::Assets& assets, const std::filesystem::path& contentFolder) {
    for (const auto& entry : std::filesystem::directory_iterator(contentFolder / "seasons")) {
        if (entry.path().extension() == ".toml") {
            const toml::table file = TomlFile::Read(entry.path());
            assets.RegisterValue(file["id"].value<std::string>().value(), ReadSeason(file));
        }
    }
}

int Season::GetTier(int trophies) const {
    int tier = 0;
    // Reaching a goal exactly completes the tier: with totals 10, 20 and 40, a total of 20 gives
    // tier 2, and so does 100, as the bound stops at the last.
    while (tier < LastTier() && GetTierTotalTrophiesGoal(tier) <= trophies) {
        ++tier;
    }
    return tier;
}

int Season::GetTierTotalTrophiesGoal(int tier) const {
    int goal = 0;
    for (int index = 0; index <= tier; ++index) {
        goal += GetTierTrophiesGoal(index);
    }
    return goal;
}

std::pair<int, int> Season::GetTierTotalTrophySpan(int tier) const {
    return {GetTierTotalTrophiesGoal(tier - 1), GetTierTotalTrophiesGoal(tier)};
}

int Season::GetTierTrophiesGoal(int tier) const {
    return SeasonTiers.at(static_cast<std::size_t>(tier)).TrophiesToUnlock;
}

TierRarity Season::GetRarityForTier(int tier) const {
    if (tier < amountBronzeTiers) {
        return TierRarity::Bronze;
    }
    return tier < amountBronzeTiers + amountSilverTiers ? TierRarity::Silver : TierRarity::Gold;
}

Season::TierInfo Season::CalcTierInfo(int totalTrophies) const {
    // For an empty ladder GetTier gives 0 but LastTier gives -1; taking the lower one keeps the
    // span query from throwing and makes both thresholds 0.
    const int tier = std::min(GetTier(totalTrophies), LastTier());
    const auto [start, goal] = GetTierTotalTrophySpan(tier);
    return {totalTrophies < goal ? start : goal, goal, tier};
}

} // namespace vellora
