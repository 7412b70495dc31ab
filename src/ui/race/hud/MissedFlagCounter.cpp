/*
 * Shows the number of missed gates with a matching flag icon, and redraws only when the number
 * changes.
 */
#include "ui/race/hud/MissedFlagCounter.h"

#include "ui/common/Kit.h"

namespace vellora {

void MissedFlagCounter::SetMissedFlags(int count) {
    // std::exchange stores the new count and returns the old one, so setting 2 over 2 stops here.
    if (std::exchange(missedFlags, count) != count) {
        UpdateUI();
    }
}

void MissedFlagCounter::UpdateUI() {
    if (missedFlagText) {
        missedFlagText->SetText(std::to_string(missedFlags));
    }
    if (noMissedFlagIcon) {
        noMissedFlagIcon->SetActive(missedFlags == 0);
    }
    if (missedFlagIcon) {
        missedFlagIcon->SetActive(missedFlags != 0);
    }
}

MissedFlagCounter& MissedGates(Parent parent, float size) {
    auto& row = Named("MissedGates", Row(parent, Theme::Tight));
    auto& counter = row.Object().Add<MissedFlagCounter>();
    counter.noMissedFlagIcon = Named("Clean", Icon(row, "flag", size, Theme::Good)).Object();
    counter.missedFlagIcon = Named("Missed", Icon(row, "flag", size, Theme::Bad)).Object();
    PopIn(*counter.missedFlagIcon->Get<engine::Widget>(), 2.5f);
    counter.missedFlagText = Figure(row, "Count", size);
    // A new counter already holds 0, so SetMissedFlags(0) would draw nothing. This call sets the
    // first text and hides the red flag.
    counter.UpdateUI();
    return counter;
}

} // namespace vellora
