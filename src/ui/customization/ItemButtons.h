#pragma once

#include "engine/widgets/Box.h"
#include "engine/widgets/Label.h"
#include "ui/customization/ICustomizationScreen.h"
#include "ui/customization/ItemUse.h"
#include "ui/customization/thumbnails/IThumbnailGenerator.h"

namespace vellora {

class ShardsHolder;

/// Loads an item and shows its name and its thumbnail, with a spinner until that has come.
class BaseCustomizationItemButton : public engine::Component {
public:
    /// With null it shows nothing.
    virtual void Initialize(std::shared_ptr<InventoryItem> item);
    /// Gives up the item and its picture.
    virtual void Clear();

    engine::Ref<engine::Label> label;
    engine::Ref<engine::Box> itemImage;
    engine::Ref<engine::SceneObject> spinner;
    ThumbnailSize thumbnailSize = ThumbnailSize::Small;

protected:
    void RefreshContent();
    virtual void OnItemLoaded();
    void OnEnable() override { RefreshContent(); }
    /// A hidden button holds no picture: it is made again when the button is shown.
    void OnDisable() override { ClearThumbnail(); }
    void OnDestroy() override { Clear(); }

    std::shared_ptr<InventoryItem> _item;
    /// Above the button, so it lives as long. Null until the button is initialised.
    ICustomizationScreen* _customizationScreen = nullptr;

private:
    void GenerateThumbnail();
    void OnThumbnailGenerated(std::shared_ptr<const engine::Texture> texture);
    /// Also cancels the one that is on its way.
    void ClearThumbnail();
    void ShowSpinner(bool shown) const;

    ItemUse _customizationItem;
    Connection itemLoaded;
    std::shared_ptr<ThumbnailRequest> _thumbnailRequest;
};

/// Shows the current item of a category, as it is whenever the button is enabled.
class CustomizationCategoryButton final : public BaseCustomizationItemButton {
public:
    explicit CustomizationCategoryButton(InventoryItemType itemType) : type(itemType) {}

private:
    void OnEnable() override;

    InventoryItemType type;
};

/// Marks itself while its item is the current one of its category.
class SelectableCustomizationItemButton : public BaseCustomizationItemButton {
public:
    void Initialize(std::shared_ptr<InventoryItem> item) override;
    void Clear() override;

    engine::Ref<engine::SceneObject> equippedIndicator;

protected:
    void OnItemLoaded() override;
    virtual bool IsEquipped(std::string_view selectedItemId) const = 0;

private:
    void OnAnyItemSelected(const InventoryItem& selected);
    void UpdateEquippedIndicator(std::string_view selectedItemId) const;

    Connection anyItemSelected;
};

/// A base item that the player owns, which also stands for its variants.
class CustomizationItemButton final : public SelectableCustomizationItemButton {
public:
    void SetList(engine::Ref<ICustomizationItemList> list) { _itemList = list; }
    /// Offers the item's variants, or tries the item on when it has none.
    void Selected();

private:
    bool IsEquipped(std::string_view selectedItemId) const override;

    engine::Ref<ICustomizationItemList> _itemList;
};

/// One colour of an item, with its price while it is not owned.
class CustomizationItemVariantButton final : public SelectableCustomizationItemButton {
public:
    void Initialize(std::shared_ptr<InventoryItem> item) override;
    /// Tries the item on, unless it is locked.
    void Selected();

    engine::Ref<ShardsHolder> costLabel;
    engine::Ref<engine::SceneObject> lockSymbol;

private:
    void OnItemLoaded() override;
    bool IsEquipped(std::string_view selectedItemId) const override { return selectedItemId == _item->Id(); }
};

} // namespace vellora
