#pragma once

#include <cstdint>

namespace vellora {

enum class InventoryItemType : int32_t { SkiPass, Suit, Head, Helmet, Ski, Trail, Goggles, Gloves, Medal, Taunt, Icon };

} // namespace vellora
