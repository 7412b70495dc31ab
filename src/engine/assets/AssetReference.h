#pragma once

#include "engine/assets/Assets.h"

namespace vellora::engine {

/// The address of an asset, together with at most one load of it. Loading counts as no change to whatever holds the
/// reference, so an asset can load the further assets that it names. A copy has no load of its own.
template <typename T>
class AssetReference {
public:
    /// Unset.
    AssetReference() = default;
    /// `assets` must be alive whenever the reference is asked to load.
    AssetReference(Assets& assets, std::string assetAddress) : catalogue(&assets), address(std::move(assetAddress)) {}

    AssetReference(const AssetReference& other) : catalogue(other.catalogue), address(other.address) {}
    AssetReference& operator=(const AssetReference& other) {
        if (&other == this) {
            return *this;
        }
        catalogue = other.catalogue;
        address = other.address;
        handle.Release();
        return *this;
    }

    bool IsSet() const { return !address.empty(); }
    const std::string& Address() const { return address; }

    /// Starts the load unless there is one; an unset reference gives an invalid handle.
    const AssetHandle<T>& Load() const {
        if (IsSet() && !handle.IsValid()) {
            handle = catalogue->Load<T>(address);
        }
        return handle;
    }

    /// Valid from `Load` until `Release`, even when the load fails.
    const AssetHandle<T>& Handle() const { return handle; }
    /// Null unless it is loaded.
    const T* Get() const { return handle.Get(); }
    void Release() const { handle.Release(); }

private:
    Assets* catalogue = nullptr;
    std::string address;
    mutable AssetHandle<T> handle;
};

} // namespace vellora::engine
