#pragma once

#include "progression/inventory/IInventoryManager.h"
#include "progression/inventory/InventoryCollection.h"
#include "progression/inventory/InventoryStorage.h"

namespace vellora {

class GameData;
class ServiceRegistry;
struct PurchaseResult;

/// The inventory as the back end holds it, plus the claims that are on their way there. A claim is on the disk before
/// it is posted, and its id lets the service book it once however often it arrives.
class InventoryManager final : public IInventoryManager {
public:
    InventoryManager(ServiceRegistry& services, engine::Assets& assets, const GameData& gameData);

    void Initialize() override;
    bool IsReady() const override { return isReady; }

    std::int32_t Shards() const override;
    const InventoryItems& GetAll() const override { return collection.GetAll(); }
    const InventoryItems& GetAllOf(InventoryItemType itemType) const override { return collection.GetAllOf(itemType); }
    std::shared_ptr<InventoryItem> GetInventoryItem(std::string_view itemId) const override {
        return collection.Get(itemId);
    }
    const std::vector<SkiPassItem>& GetSkiPasses() const override { return skiPasses; }
    bool HasSkiPassForCurrentSeason() const override;

    bool ClaimReward(const Reward& reward) override;
    void HoldClaims() override { isHoldingClaims = true; }
    const std::vector<InventoryClaim>& HeldClaims() const override { return heldClaims; }
    void BookHeldClaims(std::string_view bookingId) override;
    void DropHeldClaims() override;
    std::vector<InventoryClaim> UnansweredClaims() const override;
    engine::Future<ShopResponse> PurchaseItemWithShards(const InventoryItem& item) override;
    engine::Future<ShopResponse> PurchaseSkiPass(std::string seasonId, bool realMoney) override;
    engine::Future<> UpdateInventoryFromPlayFab() override;
    void StopWritingToDevice() override { mayWriteToDevice = false; }
    bool IsBalanceKnown() const override { return isBalanceKnown; }
    bool FoundCacheDamaged() const override { return isCacheDamaged; }

    /// Checks again which items the game can show, after content has been downloaded.
    void RefreshAvailability();

private:
    using Claims = std::vector<InventoryClaim>;

    enum class ClaimOutcome { Applied, NotApplied, Denied };

    struct PendingClaimSyncResult {
        Claims AppliedClaims;
        Claims NotAppliedClaims;
        Claims DeniedClaims;
    };

    bool IsOnline() const;
    const SkiPassItem* FindSkiPass(std::string_view seasonId) const;

    engine::Task<> Start();
    bool TakeStoredBooking(InventoryState& cached) const;
    engine::Task<> LoadInventory(InventoryState cached);
    engine::Task<bool> LoadInventoryFromPlayFab();
    engine::Task<> Reload();
    void ApplyState(const InventoryState& state);
    void SetItems(const InventoryItems& items);
    void AnnounceInventory();
    void SaveInventoryToLocal() const;

    engine::Task<ClaimOutcome> Post(InventoryClaim claim);
    engine::Task<PendingClaimSyncResult> ApplyPendingClaims(Claims claims);
    engine::Task<> ImmediatelyApplyClaim(InventoryClaim claim);
    engine::Task<> ApplyClaimUnderWay(InventoryClaim claim);
    void AddPendingClaim(const InventoryClaim& claim);
    void RequestSync();
    engine::Task<> SyncPendingClaims();
    void Settle(const PendingClaimSyncResult& result);
    void SetOwned(std::string_view itemId, bool isOwned);
    void ChangeSyncedShards(std::int64_t change);

    engine::Task<ShopResponse> BuyItem(std::string itemId, std::int32_t price);
    engine::Task<ShopResponse> BuySkiPass(std::string seasonId, bool realMoney);
    engine::Task<ShopResponse> Buy(std::string itemId, std::int32_t price);
    void UpdatePurchasedItems(const PurchaseResult& purchase);

    ServiceRegistry& services;
    const GameData& gameData;
    InventoryCollection collection;
    InventoryItemValidator itemValidator;
    InventoryStorage inventoryStorage;
    std::vector<SkiPassItem> skiPasses;
    /// As last read from the back end, and moved since by what it has confirmed.
    std::int32_t syncedShards = 0;
    /// They wait for the next report of online, and count already.
    Claims pendingClaims;
    /// Posted for the first time and not answered yet. They count, and a restart would queue them.
    Claims claimsUnderWay;
    /// Made in a booking that is not on the disk yet. They count, and a kill forgets them with the booking.
    Claims heldClaims;
    /// The items that held claims made owned, which were not owned before.
    std::vector<std::string> itemsOwnedByHeldClaims;
    bool isHoldingClaims = false;
    /// Those whose claims were taken.
    TakenBookings bookings;
    bool isSyncDue = false;
    bool isBalanceKnown = true;
    bool isCacheDamaged = false;
    bool isReady = false;
    bool mayWriteToDevice = true;
    Connection onlineReports;
    engine::TaskHandle sync;
    engine::TaskScope tasks;
};

} // namespace vellora
