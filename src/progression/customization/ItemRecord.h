#pragma once

#include "engine/scene/Math.h"
#include "progression/inventory/ItemDefinition.h"

#include <filesystem>

namespace vellora {

/// One item as content/items describes it; the README there explains the values. A variant has been given whatever of
/// its base's look it does not state itself.
struct ItemRecord {
    /// In the order of the files' names, and within a file as written. Throws when the content is malformed.
    static std::vector<ItemRecord> ReadAll(const std::filesystem::path& contentFolder);
    /// The items of one such file; throws likewise.
    static std::vector<ItemRecord> Parse(std::string_view text, const std::string& fileName);

    std::string Id;
    InventoryItemType Type = InventoryItemType::Suit;
    std::string NameKey;
    ItemRarity Rarity = ItemRarity::Common;
    std::uint32_t Price = 0;
    std::string VariantOf;
    bool FreeForAll = false;

    std::vector<std::string> Models;
    std::vector<std::string> FemaleModels;
    std::vector<engine::Color> Colors;
    std::vector<std::string> Matcaps;
    std::string Icon;
    std::string Intro;
    std::string Loop;
    std::string Effect;
    std::vector<std::string> Attachments;
};

/// From "#rrggbb" or "#rrggbbaa"; throws for anything else.
engine::Color ParseHexColor(std::string_view text);

} // namespace vellora
