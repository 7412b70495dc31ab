#pragma once

#include "framework/IStartupComponent.h"
#include "progression/inventory/InventoryItem.h"
#include "progression/rewards/Reward.h"
#include "services/backend/ServiceResponse.h"
#include "services/backend/rest/RestRecords.h"

namespace vellora {

/// How a purchase ended.
struct ShopResponse {
    bool Success = false;
    ServiceError ErrorCode = ServiceError::None;

    bool operator==(const ShopResponse&) const = default;
};

/// What the player possesses outside the profile: shards, items and ski passes.
///
/// An operation that gives a future has started already, and runs to its end even when whoever awaited it is gone.
class IInventoryManager : public IStartupComponent {
public:
    /// The balance, including rewards that the back end has yet to book.
    virtual std::int32_t Shards() const = 0;

    /// The lists follow later changes. This one is ordered by price.
    virtual const InventoryItems& GetAll() const = 0;
    virtual const InventoryItems& GetAllOf(InventoryItemType itemType) const = 0;
    /// Null for an id that is not in the catalogue.
    virtual std::shared_ptr<InventoryItem> GetInventoryItem(std::string_view itemId) const = 0;
    virtual const std::vector<SkiPassItem>& GetSkiPasses() const = 0;
    virtual bool HasSkiPassForCurrentSeason() const = 0;

    /// Has the back end book shards or an item, now or as soon as it can be reached. False for any other reward.
    virtual bool ClaimReward(const Reward& reward) = 0;
    /// From now until `BookHeldClaims`, the claims that `ClaimReward` makes count at once but are neither written nor
    /// posted: they belong to a booking that is to reach the disk elsewhere first.
    virtual void HoldClaims() = 0;
    /// Oldest first.
    virtual const std::vector<InventoryClaim>& HeldClaims() const = 0;
    /// The booking that holds the held claims is on the disk under this id: writes and posts them as `ClaimReward`
    /// would have, and notes the booking as taken, so that no start takes it again.
    virtual void BookHeldClaims(std::string_view bookingId) = 0;
    /// The booking that held them was abandoned: they no longer count, and the items that they made owned are as
    /// they were.
    virtual void DropHeldClaims() = 0;
    /// Every claim that the server has not answered yet, held ones included; oldest first.
    virtual std::vector<InventoryClaim> UnansweredClaims() const = 0;

    virtual engine::Future<ShopResponse> PurchaseItemWithShards(const InventoryItem& item) = 0;
    /// Fails when asked for real money, which the game does not take.
    virtual engine::Future<ShopResponse> PurchaseSkiPass(std::string seasonId, bool realMoney) = 0;
    /// Reads the catalogue, the items and the balance again. A failed read changes nothing.
    virtual engine::Future<> UpdateInventoryFromPlayFab() = 0;
    /// The device is being wiped: the cache file is not written again in this launch, or the next player would find
    /// this one's items and queued claims in it.
    virtual void StopWritingToDevice() = 0;
    /// False from a start that found the cache damaged until the back end has been read: `Shards` then counts only
    /// the claims on their way, and no balance is to be shown.
    virtual bool IsBalanceKnown() const = 0;
    /// The cache that this launch started from was damaged.
    virtual bool FoundCacheDamaged() const = 0;

    Event<> OnShardsChanged;
    /// Raised when the items have been loaded, or queued claims have been booked.
    Event<> OnInventoryChanges;
};

} // namespace vellora
