#pragma once

#include "engine/scene/Component.h"
#include "progression/content/Ad.h"

namespace vellora {

struct Scenery;

/// Puts one of the track's adverts on the renderer of its own object.
class AdsSurface final : public engine::Component {
public:
    AdsSurface(AdsCategory category, int index) : category(category), index(index) {}

    /// Without an advert or a picture, the board stays as it is.
    void DisplayAd(std::shared_ptr<const Ad> ad);

private:
    void OnStart() override;

    AdsCategory category;
    int index;
    std::shared_ptr<const Ad> shown;
};

/// Gives each board of the scenery its place among the track's adverts.
void ShowAdverts(const Scenery& scenery);

} // namespace vellora
