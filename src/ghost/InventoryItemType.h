#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vellora {

enum class InventoryItemType : int32_t { SkiPass, Suit, Head, Helmet, Ski, Trail, Goggles, Gloves, Medal, Taunt, Icon };

/// The enumerator's name.
std::string_view ToString(InventoryItemType type);

/// From an enumerator's name in any case; none for any other text.
std::optional<InventoryItemType> ParseInventoryItemType(std::string_view name);

} // namespace vellora
