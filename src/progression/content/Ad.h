#pragma once

#include "engine/assets/AssetReference.h"

namespace vellora {

namespace engine {
class Texture;
} // namespace engine

struct Ad {
    std::shared_ptr<const engine::Texture> Texture;
};

/// A kind of place beside the piste.
enum class AdsCategory { Title, Piste };

/// The adverts of one track.
struct AdsCollectionTrack {
    struct AdsPerCategory {
        AdsCategory category{};
        std::vector<std::shared_ptr<const Ad>> ads;
    };

    /// The index wraps, and a negative one counts like a positive one. Null when the category has no adverts.
    std::shared_ptr<const Ad> Find(AdsCategory category, int index) const {
        for (const AdsPerCategory& entry : categoryAds) {
            if (entry.category == category) {
                const auto place = static_cast<std::size_t>(std::abs(std::int64_t{index}));
                return entry.ads.empty() ? nullptr : entry.ads[place % entry.ads.size()];
            }
        }
        return nullptr;
    }

    std::vector<AdsPerCategory> categoryAds;
};

using AssetReferenceAdsCollectionTrack = engine::AssetReference<AdsCollectionTrack>;

} // namespace vellora
