/*
 * Turns the back end's catalogue and the player's inventory into items and ski passes. Each entry
 * is matched to the inventory by its id, and its class then decides whether it is read as a pass
 * or as an item. An entry that cannot be read is skipped, and the rest are still read.
 */
#include "progression/inventory/Catalogue.h"

#include "framework/logging/Log.h"
#include "framework/util/Serialization.h"
#include "framework/util/StringExtensions.h"
#include "progression/Saturate.h"
#include "services/backend/hosted/HostedKeys.h"
#include "services/backend/hosted/ShopRecords.h"

namespace vellora {
namespace {

using StringExtensions::IsNullOrWhiteSpace;

std::int32_t PriceIn(const std::map<std::string, std::uint32_t>& prices, const char* currency) {
    // A currency that the entry does not list gives 0. The prices are unsigned and reach higher
    // than the result can, hence `Saturate`.
    return prices.contains(currency) ? Saturate(prices.at(currency)) : 0;
}

template <typename Data>
std::optional<Data> ReadCustomData(const CatalogItem& entry) {
    auto data = Serialization::Deserialize<Data>(entry.CustomData);
    if (!data) {
        Korvel::Log::Error(LogChannel::Inventory, "The catalogue's item {} has malformed custom data", entry.ItemId);
    }
    return data;
}

void ReadItem(const CatalogItem& entry, bool isOwned, InventoryItems& items) {
    // Blank custom data is valid for an item and means the defaults; only data that is there but
    // cannot be parsed drops the entry.
    const auto data = IsNullOrWhiteSpace(entry.CustomData) ? ItemCustomData() : ReadCustomData<ItemCustomData>(entry);
    if (data) {
        InventoryItem& item = *items.emplace_back(std::make_shared<InventoryItem>(entry.ItemId, entry.ItemClass));
        item.Owned = isOwned || data->FreeForAll;
        // Only an item in the player's inventory costs 0; one that is merely free for all keeps
        // its listed price.
        item.Price = isOwned ? 0 : PriceIn(entry.VirtualCurrencyPrices, HostedKeys::ShardCurrency);
        item.Locked = !IsNullOrWhiteSpace(data->RewardReference);
        item.VariantOf = data->VariantOf;
    }
}

void ReadSkiPass(const CatalogItem& entry, bool isOwned, std::vector<SkiPassItem>& passes) {
    // A pass takes its season from the custom data, so blank data drops the entry here, without a
    // log line.
    const auto data = IsNullOrWhiteSpace(entry.CustomData) ? std::nullopt : ReadCustomData<SkiPassCustomData>(entry);
    if (data) {
        passes.push_back({.Season = data->SeasonReference,
                          .Owned = isOwned,
                          .PriceRealMoney = PriceIn(entry.RealCurrencyPrices, HostedKeys::RealCurrency),
                          .PriceShards = PriceIn(entry.VirtualCurrencyPrices, HostedKeys::ShardCurrency)});
    }
}

} // namespace

Catalogue Catalogue::Read(const CatalogResult& catalog, const InventoryResult& inventory) {
    Catalogue catalogue;
    for (const CatalogItem& entry : catalog.Catalog) {
        const bool isOwned = std::any_of(inventory.Inventory.begin(), inventory.Inventory.end(),
                                         [&entry](const ItemInstance& owned) { return owned.ItemId == entry.ItemId; });
        if (entry.ItemClass == HostedKeys::SkiPassClass) {
            ReadSkiPass(entry, isOwned, catalogue.SkiPasses);
        } else {
            // Ids are not checked for duplicates here; `InventoryCollection::Add` refuses the
            // second one later.
            ReadItem(entry, isOwned, catalogue.Items);
        }
    }
    return catalogue;
}

} // namespace vellora
