/*
 * Installs the bundles stored earlier, then fetches the remote catalogue and the listed bundles
 * that are not there yet, and reports its progress as a status and by events. Without an endpoint
 * it goes no further than `OnReady` and `NotConnected`.
 */
#include "progression/content/LoadablesManager.h"

#include "engine/net/HttpClient.h"
#include "engine/platform/Folders.h"
#include "services/backend/ServiceRegistry.h"

namespace vellora {

using engine::Task;

LoadablesManager::LoadablesManager(ServiceRegistry& services, engine::Assets& assets)
    : services(services), bundles(services.Environment().Folders, assets, CustomizationLabel),
      tasks(services.Environment().Scheduler) {}

void LoadablesManager::Initialize() {
    const std::string& endpoint = services.ServicesConfigSource().StartupConfig.Endpoint;
    if (!endpoint.empty()) {
        remoteLoadPath = endpoint + "/android";
        // Installed before `OnReady`, so its listeners already find the items of earlier
        // downloads.
        bundles.InstallStored();
    }
    OnReady.Raise();
    SetStatus(ConnectionStatus::NotConnected);
    if (!endpoint.empty()) {
        tasks.Start(DownloadBundlesAsync());
    }
}

void LoadablesManager::SetStatus(ConnectionStatus newStatus) {
    status = newStatus;
    OnStatusChanged.Raise(status);
}

Task<> LoadablesManager::DownloadBundlesAsync() {
    SetStatus(ConnectionStatus::CheckingConnection);
    const std::optional<std::string> text = co_await Fetch(RemoteCatalog::FileName);
    const auto catalog = Serialization::Deserialize<RemoteCatalog>(text.value_or(""));
    if (!catalog) {
        // `OnConnected` is not raised here, so whoever waits for it goes on waiting.
        SetStatus(ConnectionStatus::NotConnected);
        co_return;
    }
    SetStatus(ConnectionStatus::DownloadingBundles);
    customizationLoaded = co_await DownloadCustomization(*catalog);
    // Runs even after an incomplete download, and before `OnConnected`, whose listeners may load
    // by label and would miss items that came later.
    if (bundles.InstallStored() > 0) {
        OnItemsInstalled.Raise();
    }
    SetStatus(ConnectionStatus::Connected);
    OnConnected.Raise();
}

// Holds its own copy of the catalogue, which must outlast the waits for the network.
Task<bool> LoadablesManager::DownloadCustomization(RemoteCatalog catalog) {
    bool hasAll = true;
    for (const RemoteBundle& bundle : catalog.Bundles) {
        if (bundle.Label != CustomizationLabel || bundles.Has(bundle)) {
            continue;
        }
        std::optional<std::string> bytes;
        if (BundleStore::IsAcceptableName(bundle.Name)) {
            bytes = co_await Fetch(bundle.Name);
        }
        // `hasAll` stands last so that a bundle is still stored after an earlier one has failed.
        hasAll = bytes && bundles.Store(bundle, *bytes) && hasAll;
    }
    co_return hasAll;
}

Task<std::optional<std::string>> LoadablesManager::Fetch(std::string name) {
    const engine::HttpRequest request{.Url = remoteLoadPath + "/" + name};
    const engine::HttpResponse response = co_await services.Http().Send(request);
    co_return response.IsSuccess() ? std::optional(response.Body) : std::nullopt;
}

} // namespace vellora
