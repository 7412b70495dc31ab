#pragma once

#include "base/Event.h"
#include "engine/tasks/TaskScope.h"
#include "framework/IStartupComponent.h"
#include "progression/content/BundleStore.h"

namespace vellora {

class ServiceRegistry;

/// Fetches, in the background and once a run, the outfit items that were published after the game was installed. What
/// was shipped or fetched earlier loads whether or not it ever connects.
class LoadablesManager final : public IStartupComponent {
public:
    enum class ConnectionStatus { NotInitialized, NotConnected, CheckingConnection, DownloadingBundles, Connected };

    /// Of the bundles that hold outfit items, and of the items that came in them.
    static constexpr const char* CustomizationLabel = "Customizable";

    LoadablesManager(ServiceRegistry& services, engine::Assets& assets);

    /// Ready at once: start-up never waits for the content.
    void Initialize() override;
    bool IsReady() const override { return status != ConnectionStatus::NotInitialized; }

    ConnectionStatus Status() const { return status; }
    /// The remote content has answered; its download may still be running.
    bool IsConnected() const { return status >= ConnectionStatus::DownloadingBundles; }
    /// Empty without a discovery endpoint.
    const std::string& RemoteLoadPath() const { return remoteLoadPath; }
    /// Every bundle of outfit items has arrived.
    bool IsCustomizationLoaded() const { return customizationLoaded; }

    Event<> OnReady;
    /// Raised when the download has ended, well or not.
    Event<> OnConnected;
    Event<ConnectionStatus> OnStatusChanged;
    /// Raised when a download has added items to the assets.
    Event<> OnItemsInstalled;

private:
    void SetStatus(ConnectionStatus newStatus);
    engine::Task<> DownloadBundlesAsync();
    engine::Task<bool> DownloadCustomization(RemoteCatalog catalog);
    engine::Task<std::optional<std::string>> Fetch(std::string name);

    ServiceRegistry& services;
    BundleStore bundles;
    std::string remoteLoadPath;
    ConnectionStatus status = ConnectionStatus::NotInitialized;
    bool customizationLoaded = false;
    engine::TaskScope tasks;
};

} // namespace vellora
