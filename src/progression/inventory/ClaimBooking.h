#pragma once

#include "services/backend/rest/RestRecords.h"

#include <optional>
#include <string>
#include <vector>

namespace vellora {

namespace engine {
class Preferences;
} // namespace engine

/// The claims of the last booking, kept in the preferences beside the profile that earned them, so that one save of
/// the preferences puts both on the disk or neither; with them every claim of earlier bookings that the server had not
/// answered then, so that the record alone can give back all that is on its way. The inventory takes a booking once:
/// its cache names the last one that it took, and a start hands it any booking that it has not taken yet. Once the
/// server has answered all its claims, the record keeps only its id.
struct ClaimBooking {
    static constexpr std::string_view Key = "BookedClaims";

    /// A GUID, new for every booking.
    std::string Id;
    std::vector<InventoryClaim> Claims;

    /// None when the preferences hold no booking, or one that cannot be read.
    static std::optional<ClaimBooking> Read(const engine::Preferences& preferences);
    /// Replaces the booking that the preferences held; saving them is the caller's.
    void Write(engine::Preferences& preferences) const;

    void Describe(auto& json) {
        json("id", Id);
        json("claims", Claims);
    }
};

} // namespace vellora
