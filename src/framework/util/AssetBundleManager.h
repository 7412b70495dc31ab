#pragma once

#include "engine/assets/Assets.h"

namespace vellora::AssetBundleManager {

/// The built-in asset whose address is the path without its extension; null when there is none.
template <typename T>
std::shared_ptr<const T> LoadAsset(engine::Assets& assets, std::filesystem::path path) {
    const std::string address = path.replace_extension().generic_string();
    return assets.Contains<T>(address) ? assets.LoadNow<T>(address).Result() : nullptr;
}

} // namespace vellora::AssetBundleManager
