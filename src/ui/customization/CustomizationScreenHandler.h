#pragma once

#include "ghost/SkierBodyType.h"
#include "ui/common/components/ConfirmationPopUpHandler.h"
#include "ui/customization/ICustomizationScreen.h"
#include "ui/customization/ItemUse.h"

#include <map>

namespace vellora {

class CustomizationItemList;
class CustomizationSetter;
class ISkierMenuRotator;
class ItemVariantHolder;
class MedalCustomizationPart;
class PurchaseList;
class SetGamePhase;
class ShardsHolder;
class SkierAssembler;
class SkierMenuAnimator;
class TauntCustomization;

/// Lets the player try items on the menu skier, and then keep them, buying what it takes, or discard them.
/// Only the body type reaches the profile before that, and nothing is saved.
class CustomizationScreenHandler final : public engine::Component, public ICustomizationScreen {
public:
    /// Leaves the screen, asking first when that would discard something.
    void Close();
    /// Keeps the outfit, and goes up one level: from a category to the overview, from there out.
    void ConfirmSkier();
    void ToggleBodyType();
    void OpenCategory(InventoryItemType itemType);
    void BackToCategorySelect();
    void PlaySkierAnimationOnce(std::shared_ptr<const TauntCustomization> taunt) const;
    /// For when something else takes the player away from the screen: discards without asking.
    void Abandon();

    void SelectItem(const std::shared_ptr<InventoryItem>& item) override;
    std::string GetCurrentItemId(InventoryItemType itemType) const override;

    /// With none for the overview.
    Event<std::optional<InventoryItemType>> CategoryChanged;

    engine::Ref<SkierAssembler> skierModel;
    engine::Ref<CustomizationSetter> customizationSetter;
    engine::Ref<SkierMenuAnimator> skierMenuAnimator;
    engine::Ref<engine::SceneObject> showForFemale;
    engine::Ref<engine::SceneObject> showForMale;
    engine::Ref<ISkierMenuRotator> skierMenuRotator;
    engine::Ref<ShardsHolder> ownedShards;

    engine::Ref<engine::SceneObject> itemListContainer;
    engine::Ref<ItemVariantHolder> itemVariantHolder;
    engine::Ref<engine::SceneObject> categorySelectButtons;
    engine::Ref<engine::SceneObject> backToCategorySelectButton;

    engine::Ref<engine::SceneObject> costsHolder;
    engine::Ref<ShardsHolder> shardCosts;
    engine::Ref<ShardsHolder> shardCostsOwned;
    engine::Ref<ConfirmationPopUpHandler> confirmPurchasePopUp;
    engine::Ref<ConfirmationPopUpHandler> confirmResetPopUp;
    engine::Ref<PurchaseList> confirmPurchaseList;

    engine::Ref<SetGamePhase> closeGamePhase;
    engine::Ref<SetGamePhase> backToCategoryOverviewPhase;
    engine::Ref<SetGamePhase> categoryPhase;

private:
    struct Choice {
        std::shared_ptr<InventoryItem> Item;
        ItemUse Use;
    };

    void OnCreate() override { InitItemLists(); }
    void OnEnable() override;
    void OnDisable() override;

    void InitItemLists();
    /// With none for the overview.
    void ShowCategory(std::optional<InventoryItemType> itemType);
    void UpdateButtons(SkierBodyType bodyType) const;
    void UpdateShards() const;
    void SetBodyType(SkierBodyType bodyType) const;
    void UpdateItemOnSkier(const std::shared_ptr<const ItemDefinition>& itemDefinition) const;
    bool DiffersFromProfile() const;

    InventoryItems UnownedItems() const;
    void CalculateCost();
    void ShowCosts(int costs) const;
    void HideCosts() const { costsHolder->SetActive(false); }
    engine::Task<ConfirmationResult> BuyPendingPurchases();
    engine::Task<ConfirmationResult> CancelPurchases();
    void ConcludePurchases(bool isStillConfirmed);
    /// A bill that the player cannot pay says so before it is confirmed; confirming it then buys nothing.
    void ShowBill() const;
    void FinishConfirmSkier();
    void AfterConfirm();

    engine::Task<ConfirmationResult> OnConfirmResetAndClose();
    void ResetCustomization();
    void OnClose();

    std::vector<engine::Ref<CustomizationItemList>> _itemLists;
    /// Entries outlast a confirmation, and keep the parts that are shown loaded.
    std::map<InventoryItemType, Choice> _temporaryLoadout;
    bool _pendingChanges = false;
    bool _pendingPurchases = false;
    /// Counts the purchase pop-up's questions and their cancellations, so that a purchase that ends knows whether the
    /// answer still stands.
    int _purchaseQuestion = 0;
    /// The profile's, from the first toggle until the change is kept or discarded.
    std::optional<SkierBodyType> _originalBodyType;
    /// The setter never dresses this slot, so a discard has to put it back itself.
    std::shared_ptr<const MedalCustomizationPart> keptMedal;
};

} // namespace vellora
