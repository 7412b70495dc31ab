#pragma once

#include "engine/scene/SceneObject.h"
#include "ui/customization/ICustomizationScreen.h"

namespace vellora {

namespace engine {
class ScrollView;
} // namespace engine

/// The strip of an item's colours. Its object is active only while it shows some.
class ItemVariantHolder final : public engine::Component {
public:
    /// The item itself, then those of its variants that the game has. Does nothing until the inventory is ready.
    void Show(const std::shared_ptr<InventoryItem>& item);
    void Hide();
    void Clear();

    /// Adds a `CustomizationItemVariantButton`.
    engine::Template itemButtonTemplate;
    engine::Ref<engine::SceneObject> itemParent;
    engine::Ref<engine::ScrollView> scrollRect;

private:
    void AddButton(const std::shared_ptr<InventoryItem>& item);
};

/// The base items of one category that the player owns. It fills itself when it is enabled, one button a frame.
class CustomizationItemList final : public engine::Component, public ICustomizationItemList {
public:
    explicit CustomizationItemList(InventoryItemType type) : itemType(type) {}

    void ShowVariants(const std::shared_ptr<InventoryItem>& item) override;
    /// The list is filled afresh when it is next enabled.
    void Clear();

    const InventoryItemType itemType;
    /// Adds a `CustomizationItemButton`.
    engine::Template itemButtonTemplate;
    engine::Ref<ItemVariantHolder> itemVariantHolder;
    engine::Ref<engine::SceneObject> itemParent;
    /// Shown while there are no buttons.
    engine::Ref<engine::SceneObject> emptyState;

private:
    void OnEnable() override;
    engine::Task<> Fill(InventoryItems items);

    engine::TaskHandle filling;
    /// From the start of the filling.
    bool _isLoaded = false;
};

} // namespace vellora
