/*
 * Loads an item's definition on demand and counts its users. `Load` starts a task that waits for
 * the asset and then raises `OnLoaded`; from then on each `UseItem` is to be matched by one
 * `Release`. After the last one, `Load` can start over.
 */
#include "progression/inventory/InventoryItem.h"

#include "engine/assets/Assets.h"
#include "engine/scene/World.h"
#include "engine/tasks/Waits.h"
#include "framework/util/StringExtensions.h"

namespace vellora {

InventoryItem::InventoryItem(std::string id, std::string_view typeName)
    : InventoryItem(std::move(id), ParseInventoryItemType(typeName).value_or(InventoryItemType::SkiPass)) {}

bool InventoryItem::IsVariant() const {
    return !StringExtensions::IsNullOrWhiteSpace(VariantOf);
}

void InventoryItem::Load(engine::World& world) {
    if (isLoading || isLoaded) {
        return;
    }
    isLoading = true;
    loader = world.Use<engine::Assets>().Load<ItemDefinition>(id);
    if (!tasks) {
        // Made at the first load, which brings the scheduler, and kept for later ones.
        tasks.emplace(world.GetScheduler());
    }
    tasks->Start(FinishLoading());
}

engine::Task<> InventoryItem::FinishLoading() {
    co_await loader.Completed();
    isLoading = false;
    isLoaded = true;
    if (const ItemDefinition* definition = loader.Get()) {
        // A weak link, so that the definition does not keep its item alive.
        definition->InventoryItem = weak_from_this();
    }
    co_await engine::NextFrame();
    OnLoaded.Raise();
}

std::shared_ptr<const ItemDefinition> InventoryItem::UseItem() {
    if (!isLoaded) {
        return nullptr;
    }
    // Counted even when no definition was found and the result is null.
    ++usages;
    return loader.Result();
}

void InventoryItem::Release() {
    // With two uses open, the first call leaves 1 and keeps the definition; the second unloads it.
    if (--usages == 0) {
        loader.Release();
        isLoaded = false;
    }
}

} // namespace vellora
