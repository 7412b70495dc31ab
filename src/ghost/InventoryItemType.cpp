#include "ghost/InventoryItemType.h"

#include <algorithm>
#include <cctype>

namespace vellora {

std::optional<InventoryItemType> ParseInventoryItemType(std::string_view name) {
    constexpr std::string_view Names[] = {"skipass", "suit",   "head",  "helmet", "ski", "trail",
                                          "goggles", "gloves", "medal", "taunt",  "icon"};
    const auto sameLetter = [](unsigned char given, char lower) { return std::tolower(given) == lower; };
    for (const std::string_view& known : Names) {
        if (std::equal(name.begin(), name.end(), known.begin(), known.end(), sameLetter)) {
            return static_cast<InventoryItemType>(&known - Names);
        }
    }
    return std::nullopt;
}

} // namespace vellora
