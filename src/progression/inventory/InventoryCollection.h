#pragma once

#include "progression/inventory/InventoryItem.h"

#include <map>

namespace vellora {

namespace engine {
class Assets;
} // namespace engine

/// The items, by id and by type. The lists that it hands out follow its changes, and last as long as it does.
class InventoryCollection {
public:
    /// False, with nothing added, when the id is taken.
    bool Add(const std::shared_ptr<InventoryItem>& item);
    void Clear();
    /// Ignores an id that it does not hold.
    void Update(std::string_view itemId, const ItemOwnership& ownership);
    /// Orders `GetAll` by price; equal prices keep their order.
    void Sort();
    /// Gives each item the list of its variants.
    void CalculateCustomizationVariants();

    /// Null for an unknown id.
    std::shared_ptr<InventoryItem> Get(std::string_view itemId) const;
    const InventoryItems& GetAll() const { return allItems; }
    /// In the order in which they were added.
    const InventoryItems& GetAllOf(InventoryItemType type) const { return itemsPerType[type]; }

private:
    InventoryItems allItems;
    mutable std::map<InventoryItemType, InventoryItems> itemsPerType;
    std::map<std::string, std::shared_ptr<InventoryItem>, std::less<>> lookupTable;
};

/// Tells which items this copy of the game can show.
class InventoryItemValidator {
public:
    explicit InventoryItemValidator(engine::Assets& assets) : assets(assets) {}

    /// Sets each one's `IsAvailable`.
    void Validate(const InventoryItems& items) const;

private:
    engine::Assets& assets;
};

} // namespace vellora
