#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace vellora::engine {

/// A set of layers, one bit each.
using LayerMask = std::uint32_t;

inline constexpr int LayerCount = 32;
inline constexpr LayerMask AllLayers = ~LayerMask{0};

constexpr LayerMask MaskOf(int layer) {
    return LayerMask{1} << layer;
}

/// The names that the game gives its layers. Layer 0 is "Default".
class LayerNames {
public:
    void Set(int layer, std::string name) { names.at(layer) = std::move(name); }

    std::optional<int> Find(std::string_view name) const {
        const auto found = std::find(names.begin(), names.end(), name);
        return found == names.end() || name.empty() ? std::nullopt : std::optional<int>(found - names.begin());
    }

private:
    std::array<std::string, LayerCount> names{"Default"};
};

} // namespace vellora::engine
