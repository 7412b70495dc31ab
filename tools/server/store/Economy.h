#pragma once

#include "server/store/Database.h"

namespace vellora::server {

/// Each account's shards and items. Steps that belong together need the caller's transaction.
class Economy {
public:
    explicit Economy(Database& database) : database(database) {}

    std::int32_t Shards(std::string_view account);
    /// The balance stops at the largest number that the game can hold.
    void AddShards(std::string_view account, std::int32_t amount);
    /// False, with nothing taken, when the balance is too low.
    bool Spend(std::string_view account, std::int32_t amount);

    /// Item ids, in the order in which they were gained.
    std::vector<std::string> Items(std::string_view account);
    /// False when the account already has the item.
    bool Grant(std::string_view account, std::string_view item);

    /// False when the account has recorded a claim with this id before. Another account's claims do not count.
    bool RecordClaim(std::string_view account, std::string_view claimId);

private:
    Database& database;
};

} // namespace vellora::server
