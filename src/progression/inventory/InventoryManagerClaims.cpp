/*
 * Turns rewards into claims and follows them until the service answers. A claim waits in one of
 * three lists: heldClaims while a booking is open, claimsUnderWay during its first post, and
 * pendingClaims when it was made offline or its post brought no final answer. BookHeldClaims moves
 * the held ones on, and SyncPendingClaims posts the pending ones in rounds. A claim is listed and
 * saved before its first post, and leaves its list once that post is answered.
 */
#include "engine/platform/Guid.h"
#include "progression/Saturate.h"
#include "progression/inventory/InventoryManager.h"
#include "services/backend/ServiceRegistry.h"
#include "services/backend/rest/Endpoints.h"

// The half of the inventory manager that gets rewards booked.
namespace vellora {
namespace {

using engine::Task;

/// The service refuses the claim for good.
constexpr std::uint32_t HTTP_STATUS_FORBIDDEN = 403;

// The id is made here once and kept through all later posts. A reward of another kind gives none,
// and ClaimReward then returns false.
std::optional<InventoryClaim> MakeClaim(const Reward& reward) {
    if (const auto* shards = std::get_if<RewardShard>(&reward)) {
        return InventoryClaim{.Id = engine::Guid::New().ToString(), .Shards = Saturate(shards->Shards)};
    }
    if (const auto* item = std::get_if<RewardCustomization>(&reward)) {
        return InventoryClaim{.Id = engine::Guid::New().ToString(), .Item = item->Item};
    }
    return std::nullopt;
}

} // namespace

bool InventoryManager::ClaimReward(const Reward& reward) {
    const std::optional<InventoryClaim> claim = MakeClaim(reward);
    if (claim && isHoldingClaims) {
        heldClaims.push_back(*claim);
        // Looked up before SetOwned below, so that DropHeldClaims takes back just what this
        // booking gave and not an item the player had already.
        if (const auto item = collection.Get(claim->Item); item && !item->Owned) {
            itemsOwnedByHeldClaims.push_back(claim->Item);
        }
        SetOwned(claim->Item, true);
        OnShardsChanged.Raise();
    } else if (claim && IsOnline()) {
        tasks.Start(ImmediatelyApplyClaim(*claim));
    } else if (claim) {
        AddPendingClaim(*claim);
        SaveInventoryToLocal();
    }
    return claim.has_value();
}

Task<InventoryManager::ClaimOutcome> InventoryManager::Post(InventoryClaim claim) {
    const RestResponse<> response = co_await services.ServiceClient().PostAsync(Endpoints::InventoryClaim, claim);
    if (response.Success) {
        co_return ClaimOutcome::Applied;
    }
    // Only a 403 is final. Any other failure, such as a 500, leaves the claim to be posted again.
    co_return response.Status == HTTP_STATUS_FORBIDDEN ? ClaimOutcome::Denied : ClaimOutcome::NotApplied;
}

/// One write for all of them, which also notes the booking as taken.
void InventoryManager::BookHeldClaims(std::string_view bookingId) {
    isHoldingClaims = false;
    itemsOwnedByHeldClaims.clear();
    if (heldClaims.empty()) {
        return;
    }
    // Noted before the save below, so that the claims and the id of their booking reach the disk
    // in the same write.
    bookings.Note(std::string(bookingId));
    const Claims claims = std::exchange(heldClaims, {});
    const bool isOnline = IsOnline();
    // IsOnline is asked once, so the list that the claims join and the decision to post them
    // cannot disagree.
    Claims& queue = isOnline ? claimsUnderWay : pendingClaims;
    queue.insert(queue.end(), claims.begin(), claims.end());
    SaveInventoryToLocal();
    if (isOnline) {
        // Runs over the local copy, because ApplyClaimUnderWay erases from claimsUnderWay.
        for (const InventoryClaim& claim : claims) {
            tasks.Start(ApplyClaimUnderWay(claim));
        }
    }
}

void InventoryManager::DropHeldClaims() {
    isHoldingClaims = false;
    heldClaims.clear();
    // Ownership that existed before the booking is not in this list and stays.
    for (const std::string& item : std::exchange(itemsOwnedByHeldClaims, {})) {
        SetOwned(item, false);
    }
    OnShardsChanged.Raise();
}

std::vector<InventoryClaim> InventoryManager::UnansweredClaims() const {
    Claims claims = pendingClaims;
    for (const Claims* more : {&claimsUnderWay, &heldClaims}) {
        claims.insert(claims.end(), more->begin(), more->end());
    }
    return claims;
}

Task<> InventoryManager::ImmediatelyApplyClaim(InventoryClaim claim) {
    claimsUnderWay.push_back(claim);
    SaveInventoryToLocal();
    co_await ApplyClaimUnderWay(std::move(claim));
}

Task<> InventoryManager::ApplyClaimUnderWay(InventoryClaim claim) {
    const ClaimOutcome outcome = co_await Post(claim);
    // Taken out whatever the answer, before it is counted elsewhere. A confirmed claim of 50
    // shards left here would count twice, once in the list and once in syncedShards.
    std::erase(claimsUnderWay, claim);
    if (outcome == ClaimOutcome::Applied) {
        SetOwned(claim.Item, true);
        ChangeSyncedShards(claim.Shards);
    } else if (outcome == ClaimOutcome::NotApplied) {
        AddPendingClaim(claim);
    } else {
        SetOwned(claim.Item, false);
        OnShardsChanged.Raise();
    }
    SaveInventoryToLocal();
}

void InventoryManager::AddPendingClaim(const InventoryClaim& claim) {
    pendingClaims.push_back(claim);
    SetOwned(claim.Item, true);
    OnShardsChanged.Raise();
}

// Posts in order, waiting for each answer, and a failure does not stop the rest. It works on a
// copy, since pendingClaims can change during the waits.
Task<InventoryManager::PendingClaimSyncResult> InventoryManager::ApplyPendingClaims(Claims claims) {
    PendingClaimSyncResult result;
    for (const InventoryClaim& claim : claims) {
        const ClaimOutcome outcome = co_await Post(claim);
        switch (outcome) {
            case ClaimOutcome::Applied: result.AppliedClaims.push_back(claim); break;
            case ClaimOutcome::NotApplied: result.NotAppliedClaims.push_back(claim); break;
            case ClaimOutcome::Denied: result.DeniedClaims.push_back(claim); break;
        }
    }
    co_return result;
}

/// One at a time, because two would both move the balance for the same claim.
void InventoryManager::RequestSync() {
    isSyncDue = true;
    if (!sync.IsRunning()) {
        sync = tasks.Start(SyncPendingClaims());
    }
}

Task<> InventoryManager::SyncPendingClaims() {
    // The flag is cleared before the round starts, so a request that arrives during it leads to
    // another round. Three such requests still make just one more.
    while (std::exchange(isSyncDue, false)) {
        const PendingClaimSyncResult result = co_await ApplyPendingClaims(pendingClaims);
        if (!result.AppliedClaims.empty()) {
            OnShardsChanged.Raise();
            OnInventoryChanges.Raise();
        }
        Settle(result);
        // Read after the round's claims are settled. If the load fails, isBalanceKnown stays false
        // and the next round tries again.
        if (!isBalanceKnown && co_await LoadInventoryFromPlayFab()) {
            isBalanceKnown = true;
            AnnounceInventory();
        }
        SaveInventoryToLocal();
    }
}

// Claims that were not applied are left alone here: they are still in pendingClaims and go out
// with the next round.
void InventoryManager::Settle(const PendingClaimSyncResult& result) {
    for (const InventoryClaim& claim : result.AppliedClaims) {
        // The balance moves only if the claim was still queued.
        if (std::erase(pendingClaims, claim) > 0) {
            ChangeSyncedShards(claim.Shards);
        }
    }
    for (const InventoryClaim& claim : result.DeniedClaims) {
        std::erase(pendingClaims, claim);
        SetOwned(claim.Item, false);
        OnShardsChanged.Raise();
    }
}

} // namespace vellora
