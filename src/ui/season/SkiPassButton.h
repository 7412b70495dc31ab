#pragma once

#include "engine/widgets/Label.h"

namespace vellora {

class ProgressBar;
class SkiPassTierHolder;

/// On a button: shows the tier that the player is working on, and disables the button while no season runs.
class SkiPassButton final : public engine::Component {
public:
    void UpdateUI();

    engine::Ref<engine::Label> trophyProgressText, timeRemainingText;
    engine::Ref<SkiPassTierHolder> nextTierHolder;
    engine::Ref<ProgressBar> progressBar;
    engine::Ref<engine::Widget> noSeasonActiveText, trophyHolder, timeAndClaimHolder;
    /// Shown while a reward waits to be claimed.
    engine::Ref<engine::Widget> claimMarker;

private:
    void OnEnable() override;
    engine::Task<> UpdateRoutine();
    void UpdateState();
};

} // namespace vellora
