/*
 * Hands out the track's adverts to the scenery's boards and puts their pictures on them.
 * `ShowAdverts` gives each board a category and an index, and the component looks up its advert
 * with these when it starts.
 */
#include "presentation/adverts/AdsSurface.h"

#include "engine/render/gpu/Material.h"
#include "presentation/adverts/Ads.h"
#include "presentation/scenery/CourseScenery.h"

namespace vellora {

void AdsSurface::OnStart() {
    DisplayAd(Ads::GetTrackAd(category, index));
}

void AdsSurface::DisplayAd(std::shared_ptr<const Ad> ad) {
    auto* renderer = Object().Get<engine::MeshRenderer>();
    if (!ad || !ad->Texture || !renderer || !renderer->GetMaterial()) {
        return;
    }
    // Works on a copy, since setting the texture on the renderer's own material would change
    // whatever else shares it.
    const auto material = std::make_shared<engine::Material>(*renderer->GetMaterial());
    material->SetTexture("_BaseMap", ad->Texture);
    renderer->SetMaterial(material);
    // Keeps the advert alive, and with it the collection it came from.
    shown = std::move(ad);
}

void ShowAdverts(const Scenery& scenery) {
    constexpr int TitleSpacing = 3;
    int titles = 0;
    int others = 0;
    for (const auto& board : scenery.AdvertBoards) {
        // Every third board is a title. Six boards get Title 0, Piste 0, Piste 1, Title 1, Piste
        // 2, Piste 3, so the order of the boards decides which advert each one shows.
        if ((titles + others) % TitleSpacing == 0) {
            board->Object().Add<AdsSurface>(AdsCategory::Title, titles++);
        } else {
            board->Object().Add<AdsSurface>(AdsCategory::Piste, others++);
        }
    }
}

} // namespace vellora
