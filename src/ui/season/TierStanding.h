#pragma once

namespace vellora {

struct Season;

/// Where a number of trophies stands on a season's ladder.
struct TierStanding {
    /// In a season without tiers, everything stays 0.
    TierStanding(const Season& season, int totalTrophies);

    /// Only the last tier can be full: any other leads on to the next.
    bool IsLastTierUnlocked() const { return Goal > 0 && Trophies == Goal; }
    int CompletedTiers() const { return Tier + IsLastTierUnlocked(); }
    /// From 0 to 1. `partOfNextTrophy` lets a bar glide between whole trophies.
    float ShareOfTier(float partOfNextTrophy = 0) const;

    /// The index of the tier that is being worked on, or of the last.
    int Tier = 0;
    /// Within that tier, up to its goal.
    int Trophies = 0;
    int Goal = 0;
};

/// The season that is running; null while there is none, or the profile is not ready.
const Season* ActiveSeason();

} // namespace vellora
