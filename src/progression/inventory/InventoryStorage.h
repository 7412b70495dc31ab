#pragma once

#include "progression/inventory/InventoryItem.h"
#include "services/backend/rest/RestRecords.h"

#include <filesystem>

namespace vellora {

/// What the device keeps of the inventory, so that the game can start without the back end.
struct InventoryState {
    /// An empty state for a text that is not such a file.
    static InventoryState Parse(std::string_view json);
    std::string Serialize() const;

    /// As the back end has booked them, without those of the claims.
    std::int32_t Shards = 0;
    InventoryItems Items;
    std::vector<SkiPassItem> SkiPasses;
    /// Oldest first.
    std::vector<InventoryClaim> PendingClaims;
    /// The id of the last booking whose claims the inventory took (see `ClaimBooking`); empty before the first.
    std::string LastBooking;
};

/// The inventory's cache file. It never fails: a file that cannot be read is an empty state, and a write that fails or
/// is cut off leaves the old file.
class InventoryStorage {
public:
    explicit InventoryStorage(const std::filesystem::path& appDataFolder) : fileName(appDataFolder / "inventory") {}

    const std::filesystem::path& FileName() const { return fileName; }
    InventoryState LoadFromLocalStorage() const;
    void SaveToLocalStorage(const InventoryState& state) const;

private:
    std::filesystem::path fileName;
};

} // namespace vellora
