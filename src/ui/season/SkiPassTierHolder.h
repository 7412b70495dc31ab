#pragma once

#include "engine/widgets/Label.h"
#include "progression/seasons/Season.h"

namespace vellora {

/// A tier's badge.
class SkiPassTierHolder final : public engine::Component {
public:
    struct Data {
        /// As it is shown: counted from 1.
        int Tier = 0;
        TierRarity Rarity = TierRarity::Bronze;
    };

    void Set(int tier, TierRarity rarity);
    /// In the metal that the season gives that tier.
    void Set(int tier, const Season& season) { Set(tier, season.GetRarityForTier(tier - 1)); }
    const Data& GetData() const { return data; }
    void NotifyUnlock() { OnUnlock.Raise(); }
    void UpdateUi() const;

    engine::Ref<engine::Label> tierText;
    engine::Ref<engine::SceneObject> rarityBronze, raritySilver, rarityGold;
    Event<> OnUnlock;

private:
    Data data;
};

/// Sets the badge on its object from the player's trophies whenever it is enabled.
class SkiPassTierHolderUpdater final : public engine::Component {
public:
    /// The current tier is the last that was completed.
    enum class UpdateWith { None, CurrentTier, NextTier };

    explicit SkiPassTierHolderUpdater(UpdateWith tier) : updateWith(tier) {}

private:
    void OnEnable() override;

    UpdateWith updateWith;
};

} // namespace vellora
