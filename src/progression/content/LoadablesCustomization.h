#pragma once

#include "engine/scene/SceneObject.h"
#include "progression/content/Ad.h"

namespace vellora {

class ItemDefinition;

/// Loads the items and the adverts of two labels once the remote content has answered, and keeps them loaded.
class LoadablesCustomization final : public engine::Component {
public:
    LoadablesCustomization(std::string itemLabel, std::string advertLabel)
        : loadablesLabel(std::move(itemLabel)), loadablesLabelAds(std::move(advertLabel)) {}

    const std::vector<engine::AssetHandle<ItemDefinition>>& LoadedObjects() const { return loadedObjects; }

    /// Shown at the start. Hiding it again is up to its owner.
    engine::Ref<engine::SceneObject> loadingScreen;

private:
    void OnStart() override;
    void LoadAssets();

    std::string loadablesLabel;
    std::string loadablesLabelAds;
    std::vector<engine::AssetHandle<ItemDefinition>> loadedObjects;
    std::vector<engine::AssetHandle<Ad>> loadedAds;
    Connection connected;
};

} // namespace vellora
