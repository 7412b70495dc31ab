/*
 * Defines the request bodies for player data, statistics, title data, news and the shop. They are
 * sent by `HostedClient::Call` with the session ticket, and the answers arrive as the types in
 * `DataRecords.h` and `ShopRecords.h`. Requests with an empty `Describe` have no parameters: the
 * operation's name and the ticket say it all.
 */
#pragma once

#include "services/backend/hosted/DataRecords.h"
#include "services/backend/hosted/Operation.h"
#include "services/backend/hosted/PlayFabResult.h"
#include "services/backend/hosted/ShopRecords.h"

// The requests for player data, title data and the shop.
namespace vellora::Hosted {

// Can write and remove keys in one request. `HostedKeys` names some keys, the agreement and the
// pending answers, that the service alone writes, so they don't belong in `Data`.
struct UpdateUserData {
    static constexpr Operation Kind{"UpdateUserData", Access::Ticket};
    using Result = NoFields;

    std::map<std::string, std::string> Data;
    std::vector<std::string> KeysToRemove;

    void Describe(auto& json) {
        json("Data", Data);
        json("KeysToRemove", KeysToRemove);
    }
};

struct GetUserData {
    static constexpr Operation Kind{"GetUserData", Access::Ticket};
    using Result = UserDataResult;

    // A key that doesn't exist is left out of the answer and is no error, so look it up before
    // reading its value.
    std::vector<std::string> Keys;

    void Describe(auto& json) { json("Keys", Keys); }
};

struct UpdatePlayerStatistics {
    static constexpr Operation Kind{"UpdatePlayerStatistics", Access::Ticket};
    using Result = NoFields;

    // The game keeps its notification switches here as numbers: `notifications_news` with value 1
    // is enabled, with 0 disabled.
    std::vector<StatisticValue> Statistics;

    void Describe(auto& json) { json("Statistics", Statistics); }
};

struct GetPlayerStatistics {
    static constexpr Operation Kind{"GetPlayerStatistics", Access::Ticket};
    using Result = StatisticsResult;

    void Describe(auto&) {}
};

struct GetTitleData {
    static constexpr Operation Kind{"GetTitleData", Access::Ticket};
    using Result = TitleDataResult;

    std::vector<std::string> Keys;

    void Describe(auto& json) { json("Keys", Keys); }
};

struct GetTitleNews {
    static constexpr Operation Kind{"GetTitleNews", Access::Ticket};
    using Result = TitleNewsResult;

    // Set this before sending; the default is no useful page size. The answer has the newest item
    // first.
    std::int32_t Count = 0;

    void Describe(auto& json) { json("Count", Count); }
};

struct GetCatalogItems {
    static constexpr Operation Kind{"GetCatalogItems", Access::Ticket};
    using Result = CatalogResult;

    void Describe(auto&) {}
};

struct GetUserInventory {
    static constexpr Operation Kind{"GetUserInventory", Access::Ticket};
    using Result = InventoryResult;

    void Describe(auto&) {}
};

struct PurchaseItem {
    static constexpr Operation Kind{"PurchaseItem", Access::Ticket};
    using Result = PurchaseResult;

    std::string ItemId;
    // The price the caller expects, counted in `VirtualCurrency`: 100 with "SH" stands for a
    // hundred of `HostedKeys::ShardCurrency`.
    std::int32_t Price = 0;
    std::string VirtualCurrency;

    void Describe(auto& json) {
        json("ItemId", ItemId);
        json("Price", Price);
        json("VirtualCurrency", VirtualCurrency);
    }
};

} // namespace vellora::Hosted
