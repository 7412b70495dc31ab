#pragma once

#include "progression/inventory/InventoryItem.h"
#include "services/backend/rest/RestRecords.h"

#include <filesystem>

namespace vellora {

/// The ids of the last bookings whose claims the inventory took (see `ClaimBooking`), oldest first. An older copy of
/// the preferences can bring back any of them, not only the last.
class TakenBookings {
public:
    static constexpr std::size_t Kept = 16;

    TakenBookings() = default;
    explicit TakenBookings(std::vector<std::string> ids) : ids(std::move(ids)) {}

    bool Contains(std::string_view bookingId) const;
    /// Forgets the oldest past `Kept`.
    void Note(std::string bookingId);
    /// Empty before the first.
    std::string_view Last() const { return ids.empty() ? std::string_view() : ids.back(); }
    const std::vector<std::string>& Ids() const { return ids; }

private:
    std::vector<std::string> ids;
};

/// What the device keeps of the inventory, so that the game can start without the back end.
struct InventoryState {
    /// None for a text that is not such a file, or that holds what cannot be: a negative balance, price or claim, an
    /// item type that does not exist, a claim without an id or of an item that the stored catalogue lacks.
    static std::optional<InventoryState> Parse(std::string_view json);
    std::string Serialize() const;

    /// As the back end has booked them, without those of the claims.
    std::int32_t Shards = 0;
    InventoryItems Items;
    std::vector<SkiPassItem> SkiPasses;
    /// Oldest first.
    std::vector<InventoryClaim> PendingClaims;
    TakenBookings Bookings;
};

/// The inventory's cache file. A write that fails or is cut off leaves the old file.
class InventoryStorage {
public:
    explicit InventoryStorage(const std::filesystem::path& appDataFolder) : fileName(appDataFolder / "inventory") {}

    const std::filesystem::path& FileName() const { return fileName; }
    /// An empty state when there is no file; none, and a line in the log, when there is one that is damaged. Every
    /// write replaces the file whole, so an empty one is damaged too.
    std::optional<InventoryState> LoadFromLocalStorage() const;
    /// Why the state could not be saved; none once it is on the disk.
    [[nodiscard]] std::error_code SaveToLocalStorage(const InventoryState& state) const;

private:
    std::filesystem::path fileName;
};

} // namespace vellora
