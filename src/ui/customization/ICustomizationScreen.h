#pragma once

#include "progression/inventory/InventoryItem.h"

namespace vellora {

/// What an item button needs of the screen, which it finds among its parents.
class ICustomizationScreen {
public:
    virtual void SelectItem(const std::shared_ptr<InventoryItem>& item) = 0;
    /// What is being tried on, else what the profile wears; empty without either.
    virtual std::string GetCurrentItemId(InventoryItemType itemType) const = 0;

    Event<const InventoryItem&> ItemSelected;

protected:
    ~ICustomizationScreen() = default;
};

class ICustomizationItemList {
public:
    virtual void ShowVariants(const std::shared_ptr<InventoryItem>& item) = 0;

protected:
    ~ICustomizationItemList() = default;
};

} // namespace vellora
