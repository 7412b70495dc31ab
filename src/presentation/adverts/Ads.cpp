#include "presentation/adverts/Ads.h"

#include "race/SimulationManager.h"

namespace vellora::Ads {

std::shared_ptr<const Ad> GetTrackAd(AdsCategory category, int index) {
    const SimulationManager* host = SimulationManager::Instance();
    if (!host || host->GetTrack().AdsCollection.empty()) {
        return nullptr;
    }
    const auto collection =
        host->Use<engine::Assets>().LoadNow<AdsCollectionTrack>(host->GetTrack().AdsCollection).Result();
    const auto ad = collection ? collection->Find(category, index) : nullptr;
    // Holding the advert holds its collection, so that the next board finds it loaded.
    return ad ? std::shared_ptr<const Ad>(collection, ad.get()) : nullptr;
}

} // namespace vellora::Ads
