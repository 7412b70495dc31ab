/*
 * Builds the buttons of an item list and of the strip that shows an item's variants. Enabling a
 * list starts a coroutine that adds a button for each available base item the player owns.
 * ShowVariants passes an item on to the strip, or hides the strip when the item has no variants.
 * Neither is filled until the inventory is ready.
 */
#include "ui/customization/ItemLists.h"

#include "engine/tasks/Waits.h"
#include "engine/widgets/controls/ScrollView.h"
#include "framework/Systems.h"
#include "progression/inventory/IInventoryManager.h"
#include "ui/customization/ItemButtons.h"

namespace vellora {
namespace {

/// Null while there is none, or it is not ready.
const IInventoryManager* ReadyInventory() {
    const IInventoryManager* inventory = Systems::Instance() ? Systems::Get().InventoryManager : nullptr;
    return inventory && inventory->IsReady() ? inventory : nullptr;
}

} // namespace

void ItemVariantHolder::Show(const std::shared_ptr<InventoryItem>& item) {
    if (!ReadyInventory()) {
        return;
    }
    Clear();
    Object().SetActive(true);
    AddButton(item);
    for (const auto& variant : item->Variants) {
        // Ownership is not asked for here, unlike in Fill, so variants still to be bought appear
        // too.
        if (variant->IsAvailable) {
            AddButton(variant);
        }
    }
}

void ItemVariantHolder::Hide() {
    Object().SetActive(false);
    Clear();
}

void ItemVariantHolder::Clear() {
    itemParent->DestroyChildrenNow();
    scrollRect->SetNormalizedPosition(0.0f);
}

void ItemVariantHolder::AddButton(const std::shared_ptr<InventoryItem>& item) {
    itemParent->Instantiate(item->Id(), itemButtonTemplate).Get<CustomizationItemVariantButton>()->Initialize(item);
}

void CustomizationItemList::ShowVariants(const std::shared_ptr<InventoryItem>& item) {
    if (item->HasVariants()) {
        itemVariantHolder->Show(item);
    } else {
        itemVariantHolder->Hide();
    }
}

void CustomizationItemList::Clear() {
    // Comes first, as a filling that waits between two buttons would otherwise go on adding to the
    // emptied list.
    filling.Cancel();
    itemParent->DestroyChildrenNow();
    emptyState->SetActive(true);
    _isLoaded = false;
}

void CustomizationItemList::OnEnable() {
    if (const IInventoryManager* inventory = ReadyInventory(); inventory && !_isLoaded) {
        // Set only once the inventory is ready, so a list enabled too early tries again the next
        // time.
        _isLoaded = true;
        filling = WhileAlive(Fill(inventory->GetAllOf(itemType)));
    }
}

// The items are taken by value because the loop reads them across waits, after OnEnable has
// returned.
engine::Task<> CustomizationItemList::Fill(InventoryItems items) {
    for (const auto& item : items) {
        if (item->IsAvailable && !item->IsVariant() && item->Owned) {
            auto& button = *itemParent->Instantiate(item->Id(), itemButtonTemplate).Get<CustomizationItemButton>();
            button.SetList(*this);
            button.Initialize(item);
            emptyState->SetActive(false);
            co_await engine::EndOfFrame();
        }
    }
}

} // namespace vellora
