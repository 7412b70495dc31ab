#pragma once

#include "progression/content/Ad.h"

namespace vellora::Ads {

/// From the collection of the track that is loaded. Null when there is no such track, collection or advert.
std::shared_ptr<const Ad> GetTrackAd(AdsCategory category, int index);

/// Null for an advert without a picture.
inline std::shared_ptr<const engine::Texture> GetTexture2D(const Ad& ad) {
    return ad.Texture;
}

/// The picture for a screen. A box shows a whole texture, centred, so it is the texture itself.
inline std::shared_ptr<const engine::Texture> GetSprite(const Ad& ad) {
    return GetTexture2D(ad);
}

} // namespace vellora::Ads
