/*
 * Parses the item files of the content folder into records and resolves variants on the way. Each
 * table goes through ReadItem, which starts from a copy of the base record if there is one, sets
 * the item's own data and lets ReadLook replace the parts of the look that the table states. Since
 * a base is looked up among the records read so far, the order of files and of items within them
 * matters. Errors inside an item are rethrown with its file and line.
 */
#include "progression/customization/ItemRecord.h"

#include "base/Bytes.h"
#include "base/Files.h"
#include "framework/util/detail/TomlFile.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <array>
#include <charconv>
#include <set>

namespace vellora {
namespace {

// The position in Names is cast to the enum, so the names must stay in the order of ItemRarity's
// values: "Rare" is found at 1. The match is case-sensitive.
ItemRarity ParseRarity(std::string_view name) {
    constexpr std::array<std::string_view, 3> Names{"Common", "Rare", "Legendary"};
    const auto found = std::find(Names.begin(), Names.end(), name);
    if (found == Names.end()) {
        throw std::invalid_argument("There is no rarity named " + std::string(name) + ".");
    }
    return static_cast<ItemRarity>(found - Names.begin());
}

// The fallback applies when the key is missing or holds no array. An empty array does replace it,
// which lets a variant drop a list of its base. An entry that is not a string throws.
std::vector<std::string> TextsOr(const toml::table& table, const char* key, std::vector<std::string> fallback) {
    if (const toml::array* list = table[key].as_array()) {
        fallback.clear();
        for (const toml::node& entry : *list) {
            fallback.push_back(entry.value<std::string>().value());
        }
    }
    return fallback;
}

// The item arrives with its base's look, or blank, and a key that the table lacks leaves that
// value as it is.
void ReadLook(const toml::table& table, ItemRecord& item) {
    item.Models = TextsOr(table, "models", item.Models);
    // Must follow the line above, whose result it may use. A variant that states only "models"
    // uses them for both bodies; one that states neither key keeps its base's female models.
    item.FemaleModels = TextsOr(table, "femaleModels", table.contains("models") ? item.Models : item.FemaleModels);
    item.Matcaps = TextsOr(table, "matcaps", item.Matcaps);
    item.Attachments = TextsOr(table, "attachments", item.Attachments);
    item.Icon = table["icon"].value_or(item.Icon);
    item.Intro = table["intro"].value_or(item.Intro);
    item.Loop = table["loop"].value_or(item.Loop);
    item.Effect = table["effect"].value_or(item.Effect);
    // Colours are replaced as a whole, never merged with the base's one by one.
    if (table.contains("colors")) {
        item.Colors.clear();
        for (const std::string& color : TextsOr(table, "colors", {})) {
            item.Colors.push_back(ParseHexColor(color));
        }
    }
}

ItemRecord ReadItem(const toml::table& table, const std::vector<ItemRecord>& earlier) {
    const std::string baseId = table["variantOf"].value_or("");
    const auto base = std::find_if(earlier.begin(), earlier.end(), [&](const auto& item) { return item.Id == baseId; });
    if (!baseId.empty() && base == earlier.end()) {
        throw std::invalid_argument("The item " + baseId + " must come before its variants.");
    }
    // The base is complete by now, its own inherited look included, so a variant of a variant
    // works too.
    ItemRecord item = baseId.empty() ? ItemRecord() : *base;
    item.Id = table["id"].value<std::string>().value();
    // Id and type are required even of a variant; value() throws without them. Name, rarity, price
    // and freeForAll are not inherited either, but fall back to fixed defaults: a variant of a
    // Legendary item that states no rarity is Common.
    item.Type = ParseInventoryItemType(table["type"].value_or("")).value();
    item.NameKey = table["name"].value_or("");
    item.Rarity = ParseRarity(table["rarity"].value_or("Common"));
    item.Price = table["price"].value_or(0u);
    item.VariantOf = baseId;
    item.FreeForAll = table["freeForAll"].value_or(false);
    ReadLook(table, item);
    return item;
}

/// Each error names the file and the line, of the text or of the item that is wrong.
void AppendItems(std::string_view text, const std::string& fileName, std::vector<ItemRecord>& items) {
    const toml::table file = TomlFile::Parse(text, fileName);
    // Also guarantees that the entries are tables, which the dereference of as_table() below
    // relies on.
    if (!file["item"].is_array_of_tables()) {
        throw std::invalid_argument(fileName + " lists no items.");
    }
    for (const toml::node& item : *file["item"].as_array()) {
        try {
            items.push_back(ReadItem(*item.as_table(), items));
        } catch (const std::exception& error) {
            throw std::invalid_argument(fmt::format("{}:{}: {}", fileName, item.source().begin.line, error.what()));
        }
    }
}

} // namespace

std::vector<ItemRecord> ItemRecord::Parse(std::string_view text, const std::string& fileName) {
    std::vector<ItemRecord> items;
    AppendItems(text, fileName, items);
    return items;
}

std::vector<ItemRecord> ItemRecord::ReadAll(const std::filesystem::path& contentFolder) {
    // A directory is listed in no particular order; the set sorts the paths, so that a base in an
    // earlier file reliably precedes its variants.
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(contentFolder / "items")) {
        if (entry.path().extension() == ".toml") {
            files.insert(entry.path());
        }
    }
    std::vector<ItemRecord> items;
    for (const std::filesystem::path& path : files) {
        const auto bytes = ReadFile(path);
        if (!bytes) {
            throw std::invalid_argument(path.string() + " cannot be read.");
        }
        // The same vector goes through all the files, so a variant may name a base from an earlier
        // one.
        AppendItems(AsText(*bytes), path.string(), items);
    }
    return items;
}

engine::Color ParseHexColor(std::string_view text) {
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    // The length is tested before the first character is read. Parsing must reach the end, so a
    // stray letter, a sign or a 0x prefix is refused; eight digits at most cannot overflow 32
    // bits.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, value, 16).ptr != end) {
        throw std::invalid_argument(std::string(text) + " is no colour.");
    }
    // With nine characters the lowest byte is the alpha: "#ff800080" gives the colour 0xff8000 and
    // an alpha of 128/255, about 0.5.
    return text.size() == 7 ? engine::Color::Hex(value)
                            : engine::Color::Hex(value >> 8, static_cast<float>(value & 0xFF) / 255.0f);
}

} // namespace vellora
