/*
 * Keeps the shards, items and ski passes, from the local cache at the start and from the back end
 * when it can be reached. Rewards are queued as claims that count in the balance before the server
 * has booked them. A start merges the stored booking into the cached state, loads, announces the
 * result and only then listens for the connection. Purchases need the back end and change the
 * local state only once it has confirmed them.
 */
#include "progression/inventory/InventoryManager.h"

#include "base/WriteFailures.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Preferences.h"
#include "framework/logging/Log.h"
#include "progression/Saturate.h"
#include "progression/inventory/Catalogue.h"
#include "progression/inventory/ClaimBooking.h"
#include "progression/seasons/GameData.h"
#include "services/backend/ServiceRegistry.h"
#include "services/backend/hosted/HostedKeys.h"

namespace vellora {
namespace {

using engine::Task;

constexpr ShopResponse Failed(ServiceError error) {
    return {.ErrorCode = error};
}

} // namespace

InventoryManager::InventoryManager(ServiceRegistry& services, engine::Assets& assets, const GameData& gameData)
    : services(services), gameData(gameData), itemValidator(assets),
      inventoryStorage(services.Environment().Folders.AppData), tasks(services.Environment().Scheduler) {}

bool InventoryManager::IsOnline() const {
    return services.ServiceBackend().IsOnline();
}

std::int32_t InventoryManager::Shards() const {
    // Summed in 64 bits, so that nothing wraps before `Saturate`. A synced balance of 100 with
    // claims of 20 pending and 5 held gives 125.
    std::int64_t shards = syncedShards;
    for (const Claims* claims : {&pendingClaims, &claimsUnderWay, &heldClaims}) {
        for (const InventoryClaim& claim : *claims) {
            shards += claim.Shards;
        }
    }
    return Saturate(shards);
}

const SkiPassItem* InventoryManager::FindSkiPass(std::string_view seasonId) const {
    // Passes compare by season alone, so one with nothing else set will do as the search key. The
    // pointer that is returned lasts only until `skiPasses` is replaced.
    const auto pass = std::find(skiPasses.begin(), skiPasses.end(), SkiPassItem{std::string(seasonId)});
    return pass == skiPasses.end() ? nullptr : &*pass;
}

bool InventoryManager::HasSkiPassForCurrentSeason() const {
    const SkiPassItem* pass = FindSkiPass(gameData.SeasonID());
    return pass && pass->Owned;
}

void InventoryManager::Initialize() {
    tasks.Start(Start());
}

Task<> InventoryManager::Start() {
    std::optional<InventoryState> cached = inventoryStorage.LoadFromLocalStorage();
    isCacheDamaged = !cached;
    isBalanceKnown = cached.has_value();
    InventoryState state = std::move(cached).value_or(InventoryState());
    // Comes before the load, so that the booking's claims are posted or applied together with the
    // cache's own.
    const bool tookBooking = TakeStoredBooking(state);
    co_await LoadInventory(state);
    if (tookBooking) {
        // `LoadInventory` does not save when it is offline; this puts the taken claims and the
        // booking's id into the cache in that case too.
        SaveInventoryToLocal();
    }
    AnnounceInventory();
    // Subscribed after the load, so that a change of connection does not start a sync in the
    // middle of it.
    onlineReports = services.ServiceBackend().OnlineStatusChanged.Subscribe([this](bool isOnline) {
        if (isOnline) {
            RequestSync();
        }
    });
    isReady = true;
}

/// The booking that the preferences hold, whose claims the cache may not hold yet, or not any more: a damaged cache
/// takes them all again, and the service books each only once. The record stays until the service has answered all
/// of them; then only its id is kept, for no start to take it again.
bool InventoryManager::TakeStoredBooking(InventoryState& cached) const {
    engine::Preferences& preferences = services.Environment().Preferences;
    const std::optional<ClaimBooking> booking = ClaimBooking::Read(preferences);
    if (!booking) {
        return false;
    }
    const auto isQueued = [&](const InventoryClaim& claim) {
        return std::ranges::find(cached.PendingClaims, claim) != cached.PendingClaims.end();
    };
    if (cached.Bookings.Contains(booking->Id)) {
        // Taken at an earlier start or in an earlier launch. The record is emptied only when none
        // of its claims is queued any more: of two claims with one still queued, both stay in it.
        if (!booking->Claims.empty() && std::ranges::none_of(booking->Claims, isQueued)) {
            ClaimBooking{booking->Id, {}}.Write(preferences);
        }
        return false;
    }
    for (const InventoryClaim& claim : booking->Claims) {
        // The cache can hold a claim without having noted its booking; it is not queued a second
        // time.
        if (!isQueued(claim)) {
            cached.PendingClaims.push_back(claim);
        }
    }
    cached.Bookings.Note(booking->Id);
    return true;
}

Task<> InventoryManager::LoadInventory(InventoryState cached) {
    // Copied here for both paths, as `ApplyState` leaves the bookings out.
    bookings = cached.Bookings;
    if (!IsOnline() || !services.PlayFabClientApi().IsConnected()) {
        ApplyState(cached);
        co_return;
    }
    // Posted before the inventory is read, so that the balance that comes back includes what the
    // server has just booked.
    const PendingClaimSyncResult posted = co_await ApplyPendingClaims(cached.PendingClaims);
    const bool wasRead = co_await LoadInventoryFromPlayFab();
    isBalanceKnown |= wasRead;
    if (wasRead) {
        // The claims that were applied are part of what was just read; queuing them again would
        // count them twice.
        for (const InventoryClaim& claim : posted.NotAppliedClaims) {
            AddPendingClaim(claim);
        }
    } else {
        // `ApplyState` overwrites the balance and the queue, so it has to run before the outcome
        // of the posting is settled.
        ApplyState(cached);
        Settle(posted);
    }
    SaveInventoryToLocal();
}

Task<bool> InventoryManager::LoadInventoryFromPlayFab() {
    const auto catalog = co_await services.PlayFabClientApi().GetCatalog();
    if (!catalog) {
        co_return false;
    }
    const auto inventory = co_await services.PlayFabClientApi().GetInventory();
    // No field has changed up to here, so a failure of either request leaves the old balance,
    // passes and items together.
    if (!inventory) {
        co_return false;
    }
    if (inventory->VirtualCurrency.contains(HostedKeys::ShardCurrency)) {
        syncedShards = inventory->VirtualCurrency.at(HostedKeys::ShardCurrency);
    }
    const Catalogue catalogue = Catalogue::Read(*catalog.Result, *inventory.Result);
    skiPasses = catalogue.SkiPasses;
    SetItems(catalogue.Items);
    co_return true;
}

engine::Future<> InventoryManager::UpdateInventoryFromPlayFab() {
    return tasks.Spawn(Reload());
}

Task<> InventoryManager::Reload() {
    co_await LoadInventoryFromPlayFab();
    // Raised after a failed read as well; the listeners then find the old lists.
    AnnounceInventory();
}

void InventoryManager::ApplyState(const InventoryState& state) {
    skiPasses = state.SkiPasses;
    syncedShards = state.Shards;
    pendingClaims = state.PendingClaims;
    // Needs `pendingClaims` to be set already, because it marks the claimed items as owned.
    SetItems(state.Items);
    OnShardsChanged.Raise();
}

void InventoryManager::SetItems(const InventoryItems& items) {
    collection.Clear();
    for (const auto& item : items) {
        // The first listing is kept.
        if (!collection.Add(item)) {
            Korvel::Log::Error(LogChannel::Inventory, "The item {} is listed twice", item->Id());
        }
    }
    collection.Sort();
    // The new items know only what their source says, so those that are still being claimed are
    // made owned again. A claim whose item is not in the collection changes nothing.
    for (const InventoryClaim& claim : pendingClaims) {
        SetOwned(claim.Item, true);
    }
}

void InventoryManager::RefreshAvailability() {
    // Before that there is no need: `Start` announces the inventory itself when it has loaded.
    if (isReady) {
        AnnounceInventory();
    }
}

void InventoryManager::AnnounceInventory() {
    itemValidator.Validate(collection.GetAll());
    // Runs before the events, so that listeners find finished lists. The items are sorted by then,
    // which puts the variants in order of price too.
    collection.CalculateCustomizationVariants();
    OnShardsChanged.Raise();
    OnInventoryChanges.Raise();
}

/// Not before the balance is known: a cache of a made-up one would be believed at the next start. Until then the
/// preferences' booking record holds the claims.
void InventoryManager::SaveInventoryToLocal() const {
    if (!mayWriteToDevice || !isBalanceKnown) {
        return;
    }
    InventoryState state{syncedShards, collection.GetAll(), skiPasses, pendingClaims, bookings};
    // Claims being posted are saved as pending, since the game may end before the answer arrives;
    // the next start then has them. Held claims are left out.
    state.PendingClaims.insert(state.PendingClaims.end(), claimsUnderWay.begin(), claimsUnderWay.end());
    const std::error_code error = inventoryStorage.SaveToLocalStorage(state);
    if (error && services.Environment().WriteFailures.Report("inventory", error)) {
        Korvel::Log::Error(LogChannel::Inventory, "The inventory cannot be saved to {}: {}",
                           inventoryStorage.FileName().string(), error.message());
    }
}

void InventoryManager::SetOwned(std::string_view itemId, bool isOwned) {
    // Replaces the whole ownership, so the fields not named here fall back to their defaults: a
    // locked item at 300 shards ends up unlocked and at 0.
    collection.Update(itemId, {.Owned = isOwned});
}

void InventoryManager::ChangeSyncedShards(std::int64_t change) {
    syncedShards = Saturate(syncedShards + change);
    OnShardsChanged.Raise();
}

engine::Future<ShopResponse> InventoryManager::PurchaseItemWithShards(const InventoryItem& item) {
    // The task gets its own copy of the id and the price, so the item may go away while the
    // purchase runs.
    return tasks.Spawn(BuyItem(item.Id(), item.Price));
}

engine::Future<ShopResponse> InventoryManager::PurchaseSkiPass(std::string seasonId, bool realMoney) {
    return tasks.Spawn(BuySkiPass(std::move(seasonId), realMoney));
}

Task<ShopResponse> InventoryManager::BuyItem(std::string itemId, std::int32_t price) {
    if (!IsOnline()) {
        co_return Failed(ServiceError::InventoryPurchaseOffline);
    }
    // Counts claims that the server has yet to book, so passing this test does not settle the
    // purchase; the reply in `Buy` does.
    if (Shards() < price) {
        co_return Failed(ServiceError::InventoryInsufficientShards);
    }
    co_return co_await Buy(itemId, price);
}

Task<ShopResponse> InventoryManager::BuySkiPass(std::string seasonId, bool realMoney) {
    if (!IsOnline()) {
        co_return Failed(ServiceError::InventoryPurchaseOffline);
    }
    const SkiPassItem* pass = FindSkiPass(seasonId);
    if (!pass || realMoney) {
        co_return Failed(ServiceError::InventoryPurchaseFailed);
    }
    // The price is read before the wait. `pass` is not used after it, when a reload may have
    // replaced the list.
    co_return co_await Buy(seasonId, pass->PriceShards);
}

Task<ShopResponse> InventoryManager::Buy(std::string itemId, std::int32_t price) {
    const auto purchase = co_await services.PlayFabClientApi().PurchaseItem(itemId, price, HostedKeys::ShardCurrency);
    if (!purchase) {
        co_return Failed(ServiceError::InventoryPurchaseFailed);
    }
    UpdatePurchasedItems(*purchase.Result);
    // Subtracted locally rather than read back from the server. The price is widened before it is
    // negated, to match the 64-bit change.
    ChangeSyncedShards(-std::int64_t{price});
    SaveInventoryToLocal();
    co_return ShopResponse{.Success = true};
}

void InventoryManager::UpdatePurchasedItems(const PurchaseResult& purchase) {
    for (const ItemInstance& bought : purchase.Items) {
        if (bought.ItemClass != HostedKeys::SkiPassClass) {
            SetOwned(bought.ItemId, true);
            continue;
        }
        for (SkiPassItem& pass : skiPasses) {
            // A pass is bought under its season's id. The `|=` only adds ownership, so passes of
            // other seasons keep what they had.
            pass.Owned |= pass.Season == bought.ItemId;
        }
    }
}

} // namespace vellora
