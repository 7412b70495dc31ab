/*
 * Starts the two label loads at once when the remote content is connected, and otherwise on its
 * `OnConnected`.
 */
#include "progression/content/LoadablesCustomization.h"

#include "framework/Systems.h"
#include "progression/content/LoadablesManager.h"
#include "progression/inventory/ItemDefinition.h"

namespace vellora {

void LoadablesCustomization::OnStart() {
    if (loadingScreen) {
        loadingScreen->SetActive(true);
    }
    LoadablesManager& manager = *Systems::Get().LoadablesManager;
    if (manager.IsConnected()) {
        LoadAssets();
    } else {
        connected = manager.OnConnected.Subscribe(*this, &LoadablesCustomization::LoadAssets);
    }
}

void LoadablesCustomization::LoadAssets() {
    // One load is enough, so a later connection must not start another. Coming straight from
    // `OnStart`, there is no subscription to end.
    connected.Disconnect();
    loadedObjects = Use<engine::Assets>().LoadLabel<ItemDefinition>(loadablesLabel);
    loadedAds = Use<engine::Assets>().LoadLabel<Ad>(loadablesLabelAds);
}

} // namespace vellora
