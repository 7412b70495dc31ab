/*
 * Loads the advert synchronously at start and puts its sprite on the box; a load without a result
 * leaves the picture alone.
 */
#include "ui/menus/loading/AdImage.h"

#include "engine/assets/Assets.h"
#include "engine/widgets/Box.h"
#include "presentation/adverts/Ads.h"

namespace vellora {

void AdImage::LoadAd() {
    if (const auto advert = ad.empty() ? nullptr : Use<engine::Assets>().LoadNow<Ad>(ad).Result()) {
        Object().Get<engine::Box>()->SetPicture(Ads::GetSprite(*advert));
    }
}

} // namespace vellora
