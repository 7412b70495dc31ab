/*
 * Stores a booking as one line of text under a single preferences key, and gives it back only if
 * it can be parsed.
 */
#include "progression/inventory/ClaimBooking.h"

#include "engine/platform/Preferences.h"
#include "framework/util/Serialization.h"

namespace vellora {

std::optional<ClaimBooking> ClaimBooking::Read(const engine::Preferences& preferences) {
    if (!preferences.HasKey(Key)) {
        return std::nullopt;
    }
    std::optional<ClaimBooking> booking = Serialization::Deserialize<ClaimBooking>(preferences.GetString(Key));
    // The id is what marks a booking as taken, so a record without one counts as none.
    return booking && !booking->Id.empty() ? booking : std::nullopt;
}

void ClaimBooking::Write(engine::Preferences& preferences) const {
    preferences.SetString(Key, Serialization::Serialize(*this, Serialization::Layout::OneLine));
}

} // namespace vellora
