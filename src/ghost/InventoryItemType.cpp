/*
 * Converts item types to names and back through one table, in which a name's position is the
 * enumerator's value.
 */
#include "ghost/InventoryItemType.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace vellora {
namespace {

// Must keep the enum's order, or both directions give wrong answers.
constexpr std::array<std::string_view, 11> Names{"SkiPass", "Suit",   "Head",  "Helmet", "Ski", "Trail",
                                                 "Goggles", "Gloves", "Medal", "Taunt",  "Icon"};

} // namespace

std::string_view ToString(InventoryItemType type) {
    // Throws std::out_of_range for a number that is no enumerator.
    return Names.at(static_cast<size_t>(type));
}

std::optional<InventoryItemType> ParseInventoryItemType(std::string_view name) {
    const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    for (const std::string_view& known : Names) {
        // Lengths must match too, so "ski" doesn't find "SkiPass".
        if (std::equal(name.begin(), name.end(), known.begin(), known.end(), sameLetter)) {
            // The position comes from the address, so the loop must use references: "Helmet" gives
            // 3.
            return static_cast<InventoryItemType>(&known - Names.data());
        }
    }
    return std::nullopt;
}

} // namespace vellora
