/*
 * Files the same shared items in one list, in a list for each type and in a map by id, so a change
 * to an item shows in all of them. Adding does not sort or link variants: the caller runs those
 * steps afterwards.
 */
#include "progression/inventory/InventoryCollection.h"

#include "engine/assets/Assets.h"

namespace vellora {

bool InventoryCollection::Add(const std::shared_ptr<InventoryItem>& item) {
    // The map doubles as the duplicate test, before either list is touched, so the first item with
    // an id wins.
    if (!lookupTable.emplace(item->Id(), item).second) {
        return false;
    }
    allItems.push_back(item);
    itemsPerType[item->Type()].push_back(item);
    return true;
}

void InventoryCollection::Clear() {
    for (auto& [type, items] : itemsPerType) {
        // The lists are emptied but stay in the map, so that references from `GetAllOf` remain
        // valid.
        items.clear();
    }
    lookupTable.clear();
    allItems.clear();
}

void InventoryCollection::Update(std::string_view itemId, const ItemOwnership& ownership) {
    if (const auto item = Get(itemId)) {
        item->UpdateFrom(ownership);
    }
}

void InventoryCollection::Sort() {
    std::stable_sort(allItems.begin(), allItems.end(),
                     [](const auto& a, const auto& b) { return a->Price < b->Price; });
}

void InventoryCollection::CalculateCustomizationVariants() {
    for (const auto& item : allItems) {
        // Cleared in a pass of its own: clearing within the next loop could wipe variants already
        // given to a base item further on.
        item->Variants.clear();
    }
    for (const auto& item : allItems) {
        // A variant has no variants of its own, or damaged data could make items own each other.
        if (const auto base = Get(item->VariantOf); item->IsVariant() && base && !base->IsVariant()) {
            base->Variants.push_back(item);
        }
    }
}

std::shared_ptr<InventoryItem> InventoryCollection::Get(std::string_view itemId) const {
    const auto found = lookupTable.find(itemId);
    return found == lookupTable.end() ? nullptr : found->second;
}

void InventoryItemValidator::Validate(const InventoryItems& items) const {
    for (const auto& item : items) {
        item->IsAvailable = assets.Contains<ItemDefinition>(item->Id());
    }
}

} // namespace vellora
