#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"
#include "framework/Systems.h"
#include "progression/content/LoadablesManager.h"

namespace vellora {

/// Loads one asset once the remote content has answered, and hands it to those who wait for it. That may never happen,
/// so it suits only what a scene can do without. A destroyed loader hears nothing more of its load.
template <typename T>
class GetAddressableBase : public engine::Component {
public:
    using Callback = std::function<void(const T&)>;

    explicit GetAddressableBase(std::string address) : objectAsset(std::move(address)) {}

    /// Does nothing while the asset is loading or loaded; after a failure it tries again.
    void LoadAddressable() {
        if (!loadedAsset && !loading.IsRunning()) {
            loading = WhileAlive(Load());
        }
    }

    /// Calls back at once when the asset is loaded, else when a load succeeds.
    void GetAsset(Callback callback) {
        if (loadedAsset) {
            callback(*loadedAsset);
        } else {
            callbacks.push_back(std::move(callback));
            LoadAddressable();
        }
    }

    bool loadOnStart = true;
    Event<const T&> onLoaded;

protected:
    /// After the callbacks and `onLoaded`.
    virtual void OnCompleted(const T&) {}

private:
    void OnStart() override {
        if (loadOnStart) {
            LoadAddressable();
        }
    }

    engine::Task<> Load() {
        if (LoadablesManager& content = *Systems::Get().LoadablesManager; !content.IsConnected()) {
            const engine::Promise<> connected;
            const Connection listener = content.OnConnected.Subscribe([connected] { connected.Resolve(); });
            co_await connected.GetFuture();
        }
        const engine::AssetHandle<T> handle = Use<engine::Assets>().template Load<T>(objectAsset);
        const bool succeeded = co_await handle.Completed();
        if (succeeded) {
            HandOut(handle.Result());
        }
    }

    void HandOut(std::shared_ptr<const T> asset) {
        loadedAsset = asset;
        for (const Callback& callback : std::exchange(callbacks, {})) {
            callback(*asset);
        }
        onLoaded.Raise(*asset);
        OnCompleted(*asset);
    }

    std::string objectAsset;
    std::shared_ptr<const T> loadedAsset;
    std::vector<Callback> callbacks;
    engine::TaskHandle loading;
};

/// A loader of an object template, which by default also puts a copy at the top of its scene.
class GetAddressableGO final : public GetAddressableBase<engine::Template> {
public:
    using GetAddressableBase::GetAddressableBase;

    bool instantiateOnStart = true;

private:
    void OnCompleted(const engine::Template& asset) override {
        if (instantiateOnStart) {
            Object().Root().Instantiate(Object().Name() + " (loaded)", asset);
        }
    }
};

} // namespace vellora
