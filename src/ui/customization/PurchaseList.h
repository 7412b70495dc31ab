#pragma once

#include "engine/scene/SceneObject.h"
#include "progression/inventory/InventoryItem.h"

namespace vellora {

namespace engine {
class Label;
} // namespace engine

class ShardsHolder;

/// One line of a bill.
class PurchaseListItem final : public engine::Component {
public:
    /// The names are left out for an item whose definition is not loaded.
    void SetData(const std::shared_ptr<InventoryItem>& inventoryItem) const;
    void SetData(engine::LocalizedString text, int value) const;

    engine::Ref<engine::Label> textLabel;
    engine::Ref<ShardsHolder> price;
};

/// The bill for what is about to be bought.
class PurchaseList final : public engine::Component {
public:
    void SetData(const InventoryItems& items) const;
    void Clear() const { itemContainer->DestroyChildrenNow(); }

    /// Adds a `PurchaseListItem`.
    engine::Template itemTemplate;
    engine::Ref<engine::SceneObject> itemContainer;
    engine::Ref<PurchaseListItem> totalItem;
    engine::LocalizedString totalString;
};

/// In shards.
int TotalPrice(const InventoryItems& items);

} // namespace vellora
