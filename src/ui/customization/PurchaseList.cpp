/*
 * Fills a bill with one row per item and a total. Each row reads the item's type and name from its
 * definition through a short-lived ItemUse, while the price comes from the item itself and so
 * needs no definition.
 */
#include "ui/customization/PurchaseList.h"

#include "progression/Saturate.h"
#include "ui/common/ItemLooks.h"
#include "ui/common/components/ShardsHolder.h"
#include "ui/customization/ItemUse.h"

namespace vellora {

void PurchaseListItem::SetData(const std::shared_ptr<InventoryItem>& inventoryItem) const {
    // Must outlive the reads below, since it keeps the definition loaded until the row is set.
    const ItemUse use(inventoryItem);
    const ItemDefinition* definition = use.Definition().get();
    const LocalizedString type = definition ? ItemTypeName(definition->ItemType()) : LocalizedString();
    const LocalizedString name = definition ? definition->displayName : LocalizedString();
    SetData(LocalizedString("Outfit: Purchase Row").With("type", type).With("name", name), inventoryItem->Price);
}

void PurchaseListItem::SetData(LocalizedString text, int value) const {
    textLabel->SetText(std::move(text));
    price->SetShards(value);
}

void PurchaseList::SetData(const InventoryItems& items) const {
    Clear();
    for (const auto& item : items) {
        itemContainer->Instantiate(item->Id(), itemTemplate).Get<PurchaseListItem>()->SetData(item);
    }
    totalItem->SetData(totalString, TotalPrice(items));
}

int TotalPrice(const InventoryItems& items) {
    // Summed in 64 bits: two prices of 2,000,000,000 make 4,000,000,000, which an int could not
    // hold before Saturate narrows it.
    std::int64_t total = 0;
    for (const auto& item : items) {
        total += item->Price;
    }
    return Saturate(total);
}

} // namespace vellora
