/*
 * Runs the screen where players dress their skier, try on items and pay for them with shards. A
 * selected item goes onto the model at once and into `_temporaryLoadout`, from which the pending
 * flags and the cost are derived. Confirming either saves straight away or first asks about the
 * purchases, which are then made one after another in a coroutine. Closing with pending changes
 * asks before it restores the saved look. The body type is written to the profile immediately, so
 * its original is kept aside until the choice is confirmed or reset.
 */
#include "ui/customization/CustomizationScreenHandler.h"

#include "engine/Application.h"
#include "engine/render/Renderer.h"
#include "framework/Systems.h"
#include "framework/phases/SetGamePhase.h"
#include "framework/util/Memory.h"
#include "progression/customization/assembly/CustomizationSetter.h"
#include "progression/customization/poses/TauntCustomization.h"
#include "progression/inventory/IInventoryManager.h"
#include "progression/profile/PlayerProfileManager.h"
#include "ui/common/components/ShardsHolder.h"
#include "ui/customization/ItemLists.h"
#include "ui/customization/PurchaseList.h"
#include "ui/menus/stage/SkierMenuAnimator.h"
#include "ui/menus/stage/SkierMenuRotator.h"

namespace vellora {

using engine::Task;

namespace {

PlayerProfileManager& Profiles() {
    return *Systems::Get().PlayerProfileManager;
}

IInventoryManager& Inventory() {
    return *Systems::Get().InventoryManager;
}

bool HasProfile() {
    // The order matters: each test guards the access that follows it.
    return Systems::Instance() && Systems::Get().PlayerProfileManager && Profiles().GetPlayerProfile();
}

/// Empty without a profile or its loadout.
std::string WornItemId(InventoryItemType type) {
    return HasProfile() && Profiles().Profile().Loadout ? Profiles().Profile().Loadout->GetItemId(type) : "";
}

/// Leaves the slot alone when the item is of another kind.
template <typename Kind>
void TryOn(std::shared_ptr<const Kind>& slot, const std::shared_ptr<const ItemDefinition>& item) {
    // The cast gives null for another kind of item, so callers can offer one item to each slot in
    // turn.
    if (auto part = std::dynamic_pointer_cast<const Kind>(item)) {
        slot = std::move(part);
    }
}

} // namespace

void CustomizationScreenHandler::OnEnable() {
    // Subscribed before the profile check, so a pause cancels the pop-up even without a profile.
    WhileEnabled(Use<engine::Application>().PauseChanged.Subscribe([this](bool paused) {
        if (paused) {
            confirmPurchasePopUp->Cancel();
        }
    }));
    if (!HasProfile()) {
        return;
    }
    UpdateButtons(Profiles().SkierType());
    UpdateShards();
    WhileEnabled(Inventory().OnShardsChanged.Subscribe(*this, &CustomizationScreenHandler::UpdateShards));
    skierMenuAnimator->AddOrUpdateOverrideController();
    // Confirmed choices stay in the map after saving. Those that no longer match the worn item are
    // dropped here, while unconfirmed ones are kept.
    if (!_pendingChanges) {
        // Another account's profile may have replaced the one that these were confirmed into.
        std::erase_if(_temporaryLoadout,
                      [](const auto& entry) { return entry.second.Item->Id() != WornItemId(entry.first); });
    }
}

void CustomizationScreenHandler::OnDisable() {
    for (const auto& list : _itemLists) {
        list->Clear();
    }
    confirmPurchasePopUp->Cancel();
}

void CustomizationScreenHandler::InitItemLists() {
    // Must include inactive lists, because `ShowCategory` deactivates those that are not open.
    const auto lists = itemListContainer->GetAllInChildren<CustomizationItemList>(engine::Search::IncludeInactive);
    _itemLists.assign(lists.begin(), lists.end());
}

void CustomizationScreenHandler::OpenCategory(InventoryItemType itemType) {
    ShowCategory(itemType);
    categoryPhase->Set();
}

void CustomizationScreenHandler::BackToCategorySelect() {
    ShowCategory(std::nullopt);
    backToCategoryOverviewPhase->Set();
}

// No value means the overview: it matches no list's type, so every list is deactivated and the
// category buttons return.
void CustomizationScreenHandler::ShowCategory(std::optional<InventoryItemType> itemType) {
    // Has to run before the buttons are switched below, as their state still tells what was shown
    // before. Hidden buttons mean that a category was open, and its animations are undone.
    if (!categorySelectButtons->IsActive()) {
        skierMenuAnimator->SetOriginalAnims();
    }
    itemVariantHolder->Hide();
    for (const auto& list : _itemLists) {
        list->Object().SetActive(list->itemType == itemType);
    }
    categorySelectButtons->SetActive(!itemType);
    backToCategorySelectButton->SetActive(itemType.has_value());
    CategoryChanged.Raise(itemType);
    // A software renderer would otherwise hold on to the thumbnails of each category shown before, which it has
    // copied and drawn in many portions of work.
    const auto* renderer = Object().GetWorld().TryUse<engine::Renderer>();
    if (engine::Graphics* graphics = renderer ? renderer->GetGraphics() : nullptr) {
        graphics->ReleaseUnused();
    }
}

void CustomizationScreenHandler::UpdateButtons(SkierBodyType bodyType) const {
    showForMale->SetActive(bodyType == SkierBodyType::Male);
    showForFemale->SetActive(bodyType == SkierBodyType::Female);
}

void CustomizationScreenHandler::UpdateShards() const {
    ownedShards->SetBalanceOf(Inventory());
    shardCostsOwned->SetBalanceOf(Inventory());
}

void CustomizationScreenHandler::ToggleBodyType() {
    const SkierBodyType current = Profiles().SkierType();
    // Keeps the first value over repeated toggles: after Male, Female, Male, the original is still
    // Male.
    _originalBodyType = _originalBodyType.value_or(current);
    SetBodyType(current == SkierBodyType::Male ? SkierBodyType::Female : SkierBodyType::Male);
    _pendingChanges = true;
}

// Changes the profile, the model and the buttons together, so that they agree.
// `ResetCustomization` uses it to go back.
void CustomizationScreenHandler::SetBodyType(SkierBodyType bodyType) const {
    Profiles().SetSkierType(bodyType);
    skierModel->SkierType = bodyType;
    UpdateButtons(bodyType);
}

std::string CustomizationScreenHandler::GetCurrentItemId(InventoryItemType itemType) const {
    const auto chosen = _temporaryLoadout.find(itemType);
    // A choice on trial takes precedence over the worn item.
    return chosen == _temporaryLoadout.end() ? WornItemId(itemType) : chosen->second.Item->Id();
}

void CustomizationScreenHandler::SelectItem(const std::shared_ptr<InventoryItem>& item) {
    ItemUse use(item);
    UpdateItemOnSkier(use.Definition());
    // Choosing the worn item again withdraws the trial for that type, so it neither counts as a
    // change nor costs anything.
    if (item->Id() == WornItemId(item->Type())) {
        _temporaryLoadout.erase(item->Type());
    } else {
        _temporaryLoadout.insert_or_assign(item->Type(), Choice{item, std::move(use)});
    }
    _pendingChanges = DiffersFromProfile();
    CalculateCost();
    // Raised last, so listeners find the choice, the flags and the cost up to date.
    ItemSelected.Raise(*item);
}

bool CustomizationScreenHandler::DiffersFromProfile() const {
    // Entries left from an earlier confirmation equal the worn item and do not count as changes.
    const auto isNew = [](const auto& entry) { return entry.second.Item->Id() != WornItemId(entry.first); };
    return std::any_of(_temporaryLoadout.begin(), _temporaryLoadout.end(), isNew) ||
           (_originalBodyType && _originalBodyType != Profiles().SkierType());
}

void CustomizationScreenHandler::UpdateItemOnSkier(const std::shared_ptr<const ItemDefinition>& itemDefinition) const {
    TryOn(skierModel->Helmet, itemDefinition);
    TryOn(skierModel->Goggles, itemDefinition);
    TryOn(skierModel->Suit, itemDefinition);
    TryOn(skierModel->Ski, itemDefinition);
    TryOn(skierModel->Gloves, itemDefinition);
    TryOn(skierModel->Medal, itemDefinition);
    // A taunt has no slot on the model; it is shown by playing it.
    if (auto taunt = std::dynamic_pointer_cast<const TauntCustomization>(itemDefinition)) {
        PlaySkierAnimationOnce(std::move(taunt));
    }
}

void CustomizationScreenHandler::PlaySkierAnimationOnce(std::shared_ptr<const TauntCustomization> taunt) const {
    skierMenuAnimator->Play(std::move(taunt));
}

InventoryItems CustomizationScreenHandler::UnownedItems() const {
    InventoryItems unowned;
    for (const auto& [type, choice] : _temporaryLoadout) {
        // After a reload of the inventory, only its new item learns of a purchase.
        const auto current = Inventory().GetInventoryItem(choice.Item->Id());
        // Falls back to the chosen item itself when the inventory does not know its id.
        if (!(current ? current : choice.Item)->Owned) {
            unowned.push_back(choice.Item);
        }
    }
    return unowned;
}

void CustomizationScreenHandler::CalculateCost() {
    const int costs = TotalPrice(UnownedItems());
    // Depends on the price and not on the number of items: unowned items that cost 0 in total are
    // confirmed without a question.
    _pendingPurchases = costs > 0;
    if (_pendingPurchases) {
        ShowCosts(costs);
    } else {
        HideCosts();
    }
}

void CustomizationScreenHandler::ShowCosts(int costs) const {
    shardCosts->SetShards(costs);
    // An exact match is enough: costs of 300 are affordable with 300 shards.
    shardCosts->SetAffordable(costs <= Inventory().Shards());
    costsHolder->SetActive(true);
}

void CustomizationScreenHandler::ConfirmSkier() {
    if (!_pendingChanges) {
        AfterConfirm();
    } else if (!_pendingPurchases) {
        FinishConfirmSkier();
    } else {
        // Numbers the question, so that a purchase still waiting from an earlier one can tell that
        // it is out of date.
        ++_purchaseQuestion;
        confirmPurchasePopUp->Show([this] { return BuyPendingPurchases(); }, [this] { return CancelPurchases(); });
        ShowBill();
    }
}

void CustomizationScreenHandler::ShowBill() const {
    const InventoryItems items = UnownedItems();
    confirmPurchaseList->SetData(items);
    const bool affordable = TotalPrice(items) <= Inventory().Shards();
    confirmPurchaseList->totalItem->price->SetAffordable(affordable);
    if (!affordable) {
        confirmPurchasePopUp->errorContainer->ShowError(ServiceError::InventoryInsufficientShards);
    }
}

Task<ConfirmationResult> CustomizationScreenHandler::CancelPurchases() {
    // If a purchase began under question 4, this makes it 5, and the purchase no longer counts as
    // confirmed when it ends.
    ++_purchaseQuestion;
    co_return ConfirmationResult{.Hide = true};
}

Task<ConfirmationResult> CustomizationScreenHandler::BuyPendingPurchases() {
    // Taken before the first wait, since the screen can be destroyed while the coroutine is
    // suspended.
    const engine::Ref screen(*this);
    const int question = _purchaseQuestion;
    // A list of its own: changes to the outfit during the waits do not affect what is bought.
    const InventoryItems items = UnownedItems();
    // Checks the sum before buying anything: with 500 shards, items for 300 and 250 are both
    // refused, though either alone would be affordable.
    if (Inventory().Shards() < TotalPrice(items)) {
        co_return ConfirmationResult{.ErrorCode = ServiceError::InventoryInsufficientShards};
    }
    ConfirmationResult result{.Hide = true};
    for (const auto& item : items) {
        const engine::Future<ShopResponse> purchase = Inventory().PurchaseItemWithShards(*item);
        const ShopResponse response = co_await purchase;
        // No member may be touched once the screen is gone, so the remaining items are not bought
        // either.
        if (!screen) {
            co_return ConfirmationResult{};
        }
        // Testing `Hide` keeps the first error: if the second and third items fail, the second's
        // code is reported. The loop goes on after a failure, so later items are still tried.
        if (!response.Success && result.Hide) {
            result = {.ErrorCode = response.ErrorCode};
        }
    }
    ConcludePurchases(question == _purchaseQuestion);
    co_return result;
}

/// The pop-up may have been cancelled during the wait, and the outfit changed or discarded since: then the player
/// has not confirmed what is now chosen, and it is not kept.
void CustomizationScreenHandler::ConcludePurchases(bool isStillConfirmed) {
    itemVariantHolder->Hide();
    // Recalculates from what is owned now. Items whose purchase failed remain pending, and the
    // bill is shown again with just those.
    CalculateCost();
    if (_pendingPurchases) {
        ShowBill();
    } else if (_pendingChanges && isStillConfirmed) {
        FinishConfirmSkier();
    }
}

void CustomizationScreenHandler::FinishConfirmSkier() {
    Profiles().SetSkierType(skierModel->SkierType);
    auto& stored = Profiles().Profile().Loadout;
    // A profile without a loadout gets an empty one to write into.
    PlayerLoadout& loadout = stored ? *stored : stored.emplace();
    for (const auto& [type, choice] : _temporaryLoadout) {
        loadout.SetItemId(type, choice.Item->Id());
    }
    Profiles().TrySaveProfile();

    // From now on a reset returns to this medal.
    keptMedal = skierModel->Medal;
    _pendingChanges = false;
    // Without this, a later reset would undo the body type just confirmed.
    _originalBodyType.reset();
    HideCosts();
    AfterConfirm();
}

void CustomizationScreenHandler::AfterConfirm() {
    _pendingPurchases = false;
    // Confirming steps back one level: from a category to the overview, and from the overview out
    // of the screen.
    if (categorySelectButtons->IsActive()) {
        OnClose();
    } else {
        BackToCategorySelect();
    }
}

void CustomizationScreenHandler::Close() {
    if (_pendingChanges) {
        confirmResetPopUp->Show([this] { return OnConfirmResetAndClose(); }, nullptr);
    } else {
        // Resets even without changes, which clears the choices left from an earlier confirmation.
        ResetCustomization();
        OnClose();
    }
}

Task<ConfirmationResult> CustomizationScreenHandler::OnConfirmResetAndClose() {
    ResetCustomization();
    OnClose();
    co_return ConfirmationResult{.Hide = true};
}

// Discards the changes without asking and returns to the overview, but requests no phase, unlike
// `OnClose`.
void CustomizationScreenHandler::Abandon() {
    if (_pendingChanges) {
        confirmResetPopUp->Hide();
        ResetCustomization();
    }
    ShowCategory(std::nullopt);
}

void CustomizationScreenHandler::ResetCustomization() {
    // Takes the original and clears it in one step, so a second reset does not set the body type
    // again.
    if (const auto original = std::exchange(_originalBodyType, std::nullopt)) {
        SetBodyType(*original);
    }
    _temporaryLoadout.clear();
    HideCosts();
    customizationSetter->RefreshCustomization();
    // Set after the refresh, so that the kept medal is the one that remains on the model.
    skierModel->Medal = keptMedal;
    _pendingChanges = false;
    _pendingPurchases = false;
}

/// It does not ask for the overview's phase, which would keep the machine from taking the one that closes.
void CustomizationScreenHandler::OnClose() {
    ShowCategory(std::nullopt);
    skierMenuRotator->ResetRotation();
    closeGamePhase->Set();
    Memory::FreeMemory();
}

} // namespace vellora
