#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// What the hosted service says about the catalogue and inventories. Prices and balances are keyed by currency code.
namespace vellora {

struct CatalogItem {
    /// An item's GUID, or a ski pass's season id.
    std::string ItemId;
    std::string ItemClass;
    /// An `ItemCustomData` or a `SkiPassCustomData` as JSON, or blank.
    std::string CustomData;
    std::map<std::string, std::uint32_t> VirtualCurrencyPrices;
    std::map<std::string, std::uint32_t> RealCurrencyPrices;

    void Describe(auto& json) {
        json("ItemId", ItemId);
        json("ItemClass", ItemClass);
        json("CustomData", CustomData);
        json("VirtualCurrencyPrices", VirtualCurrencyPrices);
        json("RealCurrencyPrices", RealCurrencyPrices);
    }
};

struct ItemCustomData {
    /// Not blank for an item that is only ever a reward.
    std::string RewardReference;
    std::string VariantOf;
    bool FreeForAll = false;

    void Describe(auto& json) {
        json("rewardReference", RewardReference);
        json("variantOf", VariantOf);
        json("freeForAll", FreeForAll);
    }
};

struct SkiPassCustomData {
    std::string SeasonReference;

    void Describe(auto& json) { json("seasonReference", SeasonReference); }
};

struct CatalogResult {
    std::vector<CatalogItem> Catalog;

    void Describe(auto& json) { json("Catalog", Catalog); }
};

struct ItemInstance {
    std::string ItemId;
    std::string ItemClass;

    void Describe(auto& json) {
        json("ItemId", ItemId);
        json("ItemClass", ItemClass);
    }
};

struct InventoryResult {
    std::vector<ItemInstance> Inventory;
    std::map<std::string, std::int32_t> VirtualCurrency;

    void Describe(auto& json) {
        json("Inventory", Inventory);
        json("VirtualCurrency", VirtualCurrency);
    }
};

struct PurchaseResult {
    std::vector<ItemInstance> Items;

    void Describe(auto& json) { json("Items", Items); }
};

} // namespace vellora
