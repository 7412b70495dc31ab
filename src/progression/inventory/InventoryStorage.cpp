/*
 * Converts the inventory to and from the text of its cache file, and reads and writes that file.
 * Saving copies the state into a StoredInventory, whose Describe names the keys. Loading goes the
 * other way, but the text must parse and pass IsPossible before anything is restored, so a state
 * comes back whole or not at all. TakenBookings travels along in the same file, which keeps the
 * noted bookings in step with the claims taken from them.
 */
#include "progression/inventory/InventoryStorage.h"

#include "base/Bytes.h"
#include "base/Files.h"
#include "framework/logging/Log.h"
#include "framework/util/Serialization.h"

#include <algorithm>

namespace vellora {

// The key strings here and in the records below are the file's format. A renamed key no longer
// matches the files already on devices.
void Describe(auto& json, SkiPassItem& pass) {
    json("season", pass.Season);
    json("owned", pass.Owned);
    json("priceRealMoney", pass.PriceRealMoney);
    json("priceShards", pass.PriceShards);
}

namespace {

// Locked, Owned and Price come from the base, which lets Restore hand the record straight to
// UpdateFrom. Store fills the fields by position, so their order here must match the one there.
struct StoredItem : ItemOwnership {
    std::string Id;
    InventoryItemType Type{};
    bool IsAvailable = false;
    std::optional<std::string> VariantOf;
    // Written for whoever looks at the file, and not read back.
    bool IsLoading = false, IsLoaded = false, IsVariant = false, HasVariants = false;

    void Describe(auto& json) {
        json("id", Id);
        json("type", Type);
        json("locked", Locked);
        json("owned", Owned);
        json("price", Price);
        json("isLoading", IsLoading);
        json("isLoaded", IsLoaded);
        json("isAvailable", IsAvailable);
        json("variantOf", VariantOf);
        json("isVariant", IsVariant);
        json("hasVariants", HasVariants);
    }
};

struct StoredInventory {
    std::int32_t Shards = 0;
    std::vector<StoredItem> Items;
    std::vector<SkiPassItem> SkiPasses;
    std::vector<InventoryClaim> PendingClaims;
    /// The newest of `TakenBookings`, which is all that earlier builds wrote.
    std::string LastBooking;
    std::vector<std::string> TakenBookings;

    void Describe(auto& json) {
        json("shards", Shards);
        json("items", Items);
        json("skiPasses", SkiPasses);
        json("pendingClaims", PendingClaims);
        json("lastBooking", LastBooking);
        json("takenBookings", TakenBookings);
    }
};

StoredItem Store(const InventoryItem& item) {
    // A base item is stored without a value, not with an empty id, and Restore turns that back
    // into an empty string.
    const auto variantOf = item.VariantOf.empty() ? std::nullopt : std::optional(item.VariantOf);
    return {item,
            item.Id(),
            item.Type(),
            item.IsAvailable,
            variantOf,
            item.IsLoading(),
            item.IsLoaded(),
            item.IsVariant(),
            item.HasVariants()};
}

std::shared_ptr<InventoryItem> Restore(const StoredItem& stored) {
    auto item = std::make_shared<InventoryItem>(stored.Id, stored.Type);
    item->UpdateFrom(stored);
    item->IsAvailable = stored.IsAvailable;
    item->VariantOf = stored.VariantOf.value_or("");
    return item;
}

// One impossible record rejects the whole file.
bool IsPossible(const StoredInventory& stored) {
    const auto isItem = [&](std::string_view id) {
        return std::ranges::any_of(stored.Items, [id](const StoredItem& item) { return item.Id == id; });
    };
    const auto isPossibleItem = [](const StoredItem& item) {
        // Icon serves as the upper bound, so a type placed after it in the enumeration would be
        // rejected until this check changes.
        return !item.Id.empty() && item.Price >= 0 && static_cast<int>(item.Type) >= 0 &&
               item.Type <= InventoryItemType::Icon;
    };
    const auto isPossiblePass = [](const SkiPassItem& pass) {
        return pass.PriceShards >= 0 && pass.PriceRealMoney >= 0;
    };
    const auto isPossibleClaim = [&](const InventoryClaim& claim) {
        // A claim of shards names no item and passes on its id and amount. One that names an item
        // also needs that id among the stored items.
        return !claim.Id.empty() && claim.Shards >= 0 && (claim.Item.empty() || isItem(claim.Item));
    };
    return stored.Shards >= 0 && std::ranges::all_of(stored.Items, isPossibleItem) &&
           std::ranges::all_of(stored.SkiPasses, isPossiblePass) &&
           std::ranges::all_of(stored.PendingClaims, isPossibleClaim);
}

} // namespace

bool TakenBookings::Contains(std::string_view bookingId) const {
    return std::find(ids.begin(), ids.end(), bookingId) != ids.end();
}

void TakenBookings::Note(std::string bookingId) {
    ids.push_back(std::move(bookingId));
    if (ids.size() > Kept) {
        // With 16 kept, a 17th id makes the range one long and drops the oldest. A longer list
        // passed to the constructor is not cut until the next Note.
        ids.erase(ids.begin(), ids.end() - Kept);
    }
}

std::optional<InventoryState> InventoryState::Parse(std::string_view json) {
    const std::optional<StoredInventory> read = Serialization::Deserialize<StoredInventory>(json);
    if (!read || !IsPossible(*read)) {
        return std::nullopt;
    }
    const StoredInventory& stored = *read;
    InventoryState state{.Shards = stored.Shards,
                         .SkiPasses = stored.SkiPasses,
                         .PendingClaims = stored.PendingClaims,
                         .Bookings = TakenBookings(stored.TakenBookings)};
    // A file with nothing but lastBooking gets a list of one. Where the list already holds that id
    // it is not added again, since a repeat on each load would push older ids out.
    if (!stored.LastBooking.empty() && !state.Bookings.Contains(stored.LastBooking)) {
        state.Bookings.Note(stored.LastBooking);
    }
    std::transform(stored.Items.begin(), stored.Items.end(), std::back_inserter(state.Items), Restore);
    return state;
}

std::string InventoryState::Serialize() const {
    // LastBooking is derived from Bookings on each save. Before the first booking it is empty,
    // which Parse skips.
    StoredInventory stored{.Shards = Shards,
                           .SkiPasses = SkiPasses,
                           .PendingClaims = PendingClaims,
                           .LastBooking = std::string(Bookings.Last()),
                           .TakenBookings = Bookings.Ids()};
    for (const auto& item : Items) {
        stored.Items.push_back(Store(*item));
    }
    return Serialization::Serialize(stored);
}

std::optional<InventoryState> InventoryStorage::LoadFromLocalStorage() const {
    // No file is the normal first start and gives an empty state, which the caller can tell from
    // the none of a damaged file.
    if (std::error_code ignored; !std::filesystem::exists(fileName, ignored)) {
        return InventoryState();
    }
    const std::optional<Bytes> bytes = ReadFile(fileName);
    // A file that exists but cannot be read is treated like one that does not parse.
    std::optional<InventoryState> state = bytes ? InventoryState::Parse(AsText(*bytes)) : std::nullopt;
    if (!state) {
        Korvel::Log::Error(LogChannel::Inventory, "The inventory's cache {} is damaged, and is not used",
                           fileName.string());
    }
    return state;
}

// Nothing is logged here, so the returned error is the caller's only sign of a failed save.
std::error_code InventoryStorage::SaveToLocalStorage(const InventoryState& state) const {
    return WriteFileAtomically(fileName, state.Serialize());
}

} // namespace vellora
