#pragma once

#include "framework/phases/GamePhase.h"
#include "ui/season/pass/SkiPassRewardItem.h"

namespace vellora {

/// Shows a reward, and books it when the player confirms. Disabling it closes its phase, so it belongs on a child that
/// only that phase switches.
class SkiPassClaimPopup final : public engine::Component {
public:
    /// Whether the reward was booked, and whether it is in the free row.
    using Callback = std::function<void(bool claimed, bool isFreeTier)>;

    explicit SkiPassClaimPopup(GamePhase closedPhase) : PhaseToSetOnClaimOrCancel(closedPhase) {}

    void Set(const Reward& reward, SkiPassRewardItem::Thumbnail thumbnail, bool freeTier, Callback claimedCallback);
    /// After each `Set`, only the first call of either has any effect.
    void ClaimItem();
    void CancelClaim();

    engine::Ref<SkiPassRewardItem> rewardItem;
    Event<> OnItemClaimed;

private:
    void OnDisable() override { Close(); }
    void Close() const;

    GamePhase PhaseToSetOnClaimOrCancel;
    Reward _reward;
    bool _isFreeTier = false;
    Callback _callback;
};

} // namespace vellora
