/*
 * Fills the item buttons: each takes an inventory item, loads it if needed, requests a thumbnail,
 * and shows a spinner until that arrives or turns out to be unavailable. RefreshContent is the
 * centre of this, run on initialising, on enabling and when a load ends, and it starts over from
 * an empty picture each time. Derived buttons extend OnItemLoaded with the equipped mark, the
 * price and the lock. Clicks go to the screen, and its ItemSelected event updates the marks.
 */
#include "ui/customization/ItemButtons.h"

#include "framework/Systems.h"
#include "progression/inventory/IInventoryManager.h"
#include "ui/common/components/ShardsHolder.h"

namespace vellora {

void BaseCustomizationItemButton::Initialize(std::shared_ptr<InventoryItem> item) {
    _item = std::move(item);
    // Searches the parents, so the button must already be in its place below the screen.
    _customizationScreen = Object().GetInParents<ICustomizationScreen>();
    RefreshContent();
}

void BaseCustomizationItemButton::Clear() {
    ClearThumbnail();
    // Without this, a load still under way would refresh a button that has given up its item.
    itemLoaded = {};
    _customizationItem = {};
    _item.reset();
}

void BaseCustomizationItemButton::RefreshContent() {
    ClearThumbnail();
    ShowSpinner(_item != nullptr);
    if (!_item) {
        return;
    }
    if (_item->IsLoaded()) {
        OnItemLoaded();
        return;
    }
    // The news comes a frame late, and by then the item's last user may have unloaded it again.
    itemLoaded = _item->OnLoaded.Subscribe(*this, &BaseCustomizationItemButton::RefreshContent);
    // Comes after subscribing, so the end of the load cannot be missed.
    _item->Load(GetWorld());
}

void BaseCustomizationItemButton::OnItemLoaded() {
    itemLoaded = {};
    _customizationItem = ItemUse(_item);
    const auto& definition = _customizationItem.Definition();
    // A load can end without a definition. The button then gets no picture, but must not keep
    // spinning.
    if (!definition) {
        ShowSpinner(false);
        return;
    }
    if (label) {
        label->SetText(definition->displayName);
    }
    GenerateThumbnail();
}

void BaseCustomizationItemButton::GenerateThumbnail() {
    auto* generator = TryUse<IThumbnailGenerator>();
    if (!generator) {
        ShowSpinner(false);
        return;
    }
    const auto& definition = _customizationItem.Definition();
    // The texture may arrive after the button is destroyed, so the callback holds a reference that
    // it can test instead of a bare this.
    const auto show = [button = engine::Ref(*this)](std::shared_ptr<const engine::Texture> texture) {
        if (button) {
            button->OnThumbnailGenerated(std::move(texture));
        }
    };
    _thumbnailRequest = generator->GetThumbnail(definition, definition->ItemType(), thumbnailSize, show);
}

void BaseCustomizationItemButton::OnThumbnailGenerated(std::shared_ptr<const engine::Texture> texture) {
    // The request is done, so a later ClearThumbnail has nothing to cancel.
    _thumbnailRequest.reset();
    if (itemImage) {
        itemImage->SetPicture(std::move(texture));
    }
    ShowSpinner(false);
}

void BaseCustomizationItemButton::ClearThumbnail() {
    // Cancelling keeps a late picture of the previous item from landing on the next one. The
    // member is emptied before the call.
    if (const auto request = std::exchange(_thumbnailRequest, nullptr)) {
        request->Cancel();
    }
    if (itemImage) {
        itemImage->SetPicture(nullptr);
    }
}

void BaseCustomizationItemButton::ShowSpinner(bool shown) const {
    if (spinner) {
        spinner->SetActive(shown);
    }
}

// Replaces the base version, because the current item may have changed while the button was
// hidden.
void CustomizationCategoryButton::OnEnable() {
    const IInventoryManager* inventory = Systems::Instance() ? Systems::Get().InventoryManager : nullptr;
    if (!inventory) {
        return;
    }
    if (!_customizationScreen) {
        // Only serves to find the screen the first time; the item follows below.
        Initialize(nullptr);
    }
    const std::string current = _customizationScreen->GetCurrentItemId(type);
    if (!_item || _item->Id() != current) {
        Clear();
        _item = inventory->GetInventoryItem(current);
    }
    RefreshContent();
}

// The base call has to come first, as it finds the screen whose event is subscribed to here.
void SelectableCustomizationItemButton::Initialize(std::shared_ptr<InventoryItem> item) {
    BaseCustomizationItemButton::Initialize(std::move(item));
    anyItemSelected =
        _customizationScreen->ItemSelected.Subscribe(*this, &SelectableCustomizationItemButton::OnAnyItemSelected);
}

void SelectableCustomizationItemButton::Clear() {
    anyItemSelected = {};
    BaseCustomizationItemButton::Clear();
}

void SelectableCustomizationItemButton::OnItemLoaded() {
    BaseCustomizationItemButton::OnItemLoaded();
    // Asks the screen directly, since selections made before this button subscribed brought it no
    // event.
    UpdateEquippedIndicator(_customizationScreen->GetCurrentItemId(_item->Type()));
}

void SelectableCustomizationItemButton::OnAnyItemSelected(const InventoryItem& selected) {
    // Choosing goggles says nothing about which helmet is worn, so other types leave the mark
    // alone.
    if (_item && selected.Type() == _item->Type()) {
        UpdateEquippedIndicator(selected.Id());
    }
}

void SelectableCustomizationItemButton::UpdateEquippedIndicator(std::string_view selectedItemId) const {
    if (equippedIndicator) {
        equippedIndicator->SetActive(IsEquipped(selectedItemId));
    }
}

// The list hears of every click, but an item with variants is not tried on until one of its
// colours is picked.
void CustomizationItemButton::Selected() {
    _itemList->ShowVariants(_item);
    if (!_item->HasVariants()) {
        _customizationScreen->SelectItem(_item);
    }
}

// With variants red and blue, wearing blue marks this button too, although its own id differs.
bool CustomizationItemButton::IsEquipped(std::string_view selectedItemId) const {
    const auto isSelected = [selectedItemId](const auto& item) { return item->Id() == selectedItemId; };
    return isSelected(_item) || std::any_of(_item->Variants.begin(), _item->Variants.end(), isSelected);
}

void CustomizationItemVariantButton::Initialize(std::shared_ptr<InventoryItem> item) {
    if (lockSymbol) {
        // Hides the previous item's lock while the new one loads. It must precede the base call,
        // which reaches OnItemLoaded at once for a loaded item and sets the lock there.
        lockSymbol->SetActive(false);
    }
    SelectableCustomizationItemButton::Initialize(std::move(item));
}

void CustomizationItemVariantButton::Selected() {
    if (!_item->Locked) {
        _customizationScreen->SelectItem(_item);
    }
}

void CustomizationItemVariantButton::OnItemLoaded() {
    if (costLabel) {
        costLabel->SetShards(_item->Price);
        const IInventoryManager* inventory = Systems::Instance() ? Systems::Get().InventoryManager : nullptr;
        // The exact amount is enough: a price of 50 is affordable with 50 shards. Without an
        // inventory, nothing is.
        costLabel->SetAffordable(inventory && _item->Price <= inventory->Shards());
        // The base item can stand among the colours, and like an owned variant it shows no price.
        costLabel->Object().SetActive(_item->IsVariant() && !_item->Owned);
    }
    if (lockSymbol) {
        lockSymbol->SetActive(_item->Locked);
    }
    SelectableCustomizationItemButton::OnItemLoaded();
}

} // namespace vellora
