/*
 * Serves the catalogue, inventories, purchases and reward claims. The title supplies items,
 * classes and prices, while the economy store holds each account's shards, item ids and booked
 * claims. A purchase must match the catalogue before anything changes, and a claim is booked under
 * its id before it pays out.
 */
#include "server/routes/Routes.h"
#include "services/backend/hosted/DataOperations.h"
#include "services/backend/hosted/HostedKeys.h"
#include "services/backend/rest/Endpoints.h"
#include "services/backend/rest/RestRecords.h"

#include <utility>

namespace vellora::server {
namespace {

/// Far above any reward, because a recovery claims a whole balance at once.
constexpr std::int32_t MaxClaimedShards = 1'000'000;

CatalogResult GetCatalogItems(Call& call, const Hosted::GetCatalogItems&) {
    return {call.Title.Catalog};
}

InventoryResult GetUserInventory(Call& call, const Hosted::GetUserInventory&) {
    InventoryResult result;
    result.VirtualCurrency[HostedKeys::ShardCurrency] = call.Store.Economy.Shards(call.Account);
    for (const std::string& id : call.Store.Economy.Items(call.Account)) {
        // An owned id that the catalogue lacks has no class to report, so it is left out of the
        // answer but stays in the store.
        if (const CatalogItem* item = call.Title.FindItem(id)) {
            result.Inventory.push_back({id, item->ItemClass});
        }
    }
    return result;
}

PurchaseResult PurchaseItem(Call& call, const Hosted::PurchaseItem& request) {
    const CatalogItem* item = call.Title.FindItem(request.ItemId);
    Require(item != nullptr, ErrorCode::ItemNotFound, "The catalogue has no such item");
    const auto price = item->VirtualCurrencyPrices.find(request.VirtualCurrency);
    Require(price != item->VirtualCurrencyPrices.end(), ErrorCode::ItemNotForSale,
            "The item is not sold for this currency");
    // The request repeats the price the game expects: 400 against a catalogue price of 500 is
    // refused. Past this line both are equal, so request.Price can be spent below.
    Require(std::cmp_equal(price->second, request.Price), ErrorCode::WrongPrice, "The item has another price");
    // The item is granted before it is paid for, so a refusal for lack of shards relies on the
    // grant being undone with the request.
    Require(call.Store.Economy.Grant(call.Account, item->ItemId), ErrorCode::ItemAlreadyOwned,
            "The item is owned already");
    Require(call.Store.Economy.Spend(call.Account, request.Price), ErrorCode::InsufficientFunds, "Not enough shards");
    return {{{item->ItemId, item->ItemClass}}};
}

/// A claim that was booked before succeeds again, so that a game which missed the first answer can settle it.
Response Claim(Call& call) {
    const auto claim = ReadJson<InventoryClaim>(call.Http);
    Require(IsIdentifier(claim.Id), Status::Forbidden, "This cannot be a claim's id");
    // Both ends are allowed. A negative number would make AddShards take shards away.
    Require(claim.Shards >= 0 && claim.Shards <= MaxClaimedShards, Status::Forbidden, "No reward has this many shards");
    Require(claim.Item.empty() || call.Title.FindItem(claim.Item), Status::Forbidden, "The catalogue has no such item");
    // Only the first booking of an id pays: 500 shards claimed twice under one id add 500. Grant's
    // result is ignored, so an item that is owned already does not fail the claim.
    if (call.Store.Economy.RecordClaim(call.Account, claim.Id)) {
        call.Store.Economy.AddShards(call.Account, claim.Shards);
        if (!claim.Item.empty()) {
            call.Store.Economy.Grant(call.Account, claim.Item);
        }
    }
    return JsonResponse(BackendResponse{.Success = true});
}

} // namespace

void AddShopRoutes(Router& router) {
    router.Add(GetCatalogItems, Router::Locking::Reading);
    router.Add(GetUserInventory, Router::Locking::Reading);
    router.Add(PurchaseItem);
    router.Add("POST", Endpoints::InventoryClaim, Access::Ticket, Claim);
}

} // namespace vellora::server
