#pragma once

#include "progression/inventory/InventoryItem.h"

#include <utility>

namespace vellora {

/// At most one use of an item, which keeps its definition loaded. An item that is not loaded counts none, and then
/// none is released.
class ItemUse {
public:
    ItemUse() = default;
    explicit ItemUse(std::shared_ptr<InventoryItem> item)
        : used(item->IsLoaded() ? std::move(item) : nullptr), definition(used ? used->UseItem() : nullptr) {}

    ItemUse(ItemUse&&) = default;
    ItemUse& operator=(ItemUse other) noexcept {
        std::swap(used, other.used);
        std::swap(definition, other.definition);
        return *this;
    }

    ~ItemUse() {
        if (used) {
            used->Release();
        }
    }

    /// Null when the item was not loaded, or has none.
    const std::shared_ptr<const ItemDefinition>& Definition() const { return definition; }

private:
    std::shared_ptr<InventoryItem> used;
    std::shared_ptr<const ItemDefinition> definition;
};

} // namespace vellora
