#pragma once

#include "base/Event.h"
#include "engine/assets/AssetHandle.h"
#include "engine/tasks/TaskScope.h"
#include "progression/inventory/ItemDefinition.h"

namespace vellora {

namespace engine {
class World;
} // namespace engine

/// A reload of the inventory makes new items; one that a screen still holds stays valid, but is no longer updated.
using InventoryItems = std::vector<std::shared_ptr<InventoryItem>>;

/// How an item stands to the player.
struct ItemOwnership {
    /// Obtained only as a reward.
    bool Locked = false;
    bool Owned = false;
    /// In shards; 0 once it has been bought.
    std::int32_t Price = 0;
};

/// One item of the catalogue, and the loader of its definition.
class InventoryItem : public ItemOwnership, public std::enable_shared_from_this<InventoryItem> {
public:
    explicit InventoryItem(std::string id, InventoryItemType itemType = InventoryItemType::SkiPass)
        : id(std::move(id)), type(itemType) {}
    /// A name that is no type's, in any case, gives `SkiPass`.
    InventoryItem(std::string id, std::string_view typeName);

    const std::string& Id() const { return id; }
    InventoryItemType Type() const { return type; }
    bool IsVariant() const;
    bool HasVariants() const { return !Variants.empty(); }
    void UpdateFrom(const ItemOwnership& item) { static_cast<ItemOwnership&>(*this) = item; }

    /// Starts to load the definition from the world's assets, unless it is loading or loaded.
    void Load(engine::World& world);
    bool IsLoading() const { return isLoading; }
    /// Also when no definition was found.
    bool IsLoaded() const { return isLoaded; }
    /// Counts a use if it is loaded. Null before that, and when no definition was found.
    std::shared_ptr<const ItemDefinition> UseItem();
    /// Ends a use; the last one unloads the definition.
    void Release();

    bool operator==(const InventoryItem& other) const { return id == other.id; }

    /// The game has its definition.
    bool IsAvailable = false;
    /// The id of the item that this is a colour variant of; blank for a base item.
    std::string VariantOf;
    InventoryItems Variants;
    /// Raised a frame after the load has ended.
    Event<> OnLoaded;

private:
    engine::Task<> FinishLoading();

    std::string id;
    InventoryItemType type;
    int usages = 0;
    bool isLoading = false;
    bool isLoaded = false;
    engine::AssetHandle<ItemDefinition> loader;
    std::optional<engine::TaskScope> tasks;
};

/// The ski pass of one season.
struct SkiPassItem {
    std::string Season;
    bool Owned = false;
    std::int32_t PriceRealMoney = 0;
    std::int32_t PriceShards = 0;

    bool operator==(const SkiPassItem& other) const { return Season == other.Season; }
};

} // namespace vellora
