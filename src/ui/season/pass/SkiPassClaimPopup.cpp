/*
 * Holds one pending claim between Set and the player's answer. ClaimItem and CancelClaim both
 * leave the phase first and then take the callback out, so a second press finds none and books
 * nothing.
 */
#include "ui/season/pass/SkiPassClaimPopup.h"

#include "framework/Systems.h"
#include "progression/inventory/IInventoryManager.h"
#include "progression/profile/PlayerProfileManager.h"

namespace vellora {

void SkiPassClaimPopup::Set(const Reward& reward, SkiPassRewardItem::Thumbnail thumbnail, bool freeTier,
                            Callback claimedCallback) {
    _reward = reward;
    _isFreeTier = freeTier;
    _callback = std::move(claimedCallback);
    rewardItem->Set(reward, freeTier, SkiPassRewardItem::Status::Unlocked, std::move(thumbnail));
}

void SkiPassClaimPopup::ClaimItem() {
    Close();
    if (const Callback report = std::exchange(_callback, nullptr)) {
        bool claimed = false;
        {
            // The reward and the tier's mark that it has been paid reach the disk in one write.
            PlayerProfileManager::BookingTransaction booking(*Systems::Get().PlayerProfileManager);
            claimed = Systems::Get().InventoryManager->ClaimReward(_reward);
            // The callback must run before the commit, because it is what moves the row's claimed
            // index on; run later, the mark would miss the write that holds the reward.
            report(claimed, _isFreeTier);
            booking.Commit();
        }
        // Raised once the booking's scope has ended, so listeners run outside the transaction.
        if (claimed) {
            OnItemClaimed.Raise();
        }
    }
}

void SkiPassClaimPopup::CancelClaim() {
    Close();
    if (const Callback report = std::exchange(_callback, nullptr)) {
        report(false, _isFreeTier);
    }
}

void SkiPassClaimPopup::Close() const {
    Systems::Get().SetGamePhase(PhaseToSetOnClaimOrCancel);
}

} // namespace vellora
