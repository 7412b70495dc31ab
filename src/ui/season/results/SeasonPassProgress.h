#pragma once

#include "engine/widgets/Label.h"
#include "progression/rewards/Progression.h"
#include "progression/seasons/Season.h"

namespace vellora {

class AudioEventEmitter;
class ProgressBar;
class SkiPassTierHolder;
struct TierStanding;

/// A bar from the last completed tier to the next. Whenever it is shown, it runs over the latest race's trophies.
class SeasonPassProgress final : public engine::Component {
public:
    /// Seconds for a whole tier, whatever its goal.
    float duration = 2;
    /// Hidden without a race or a season to show.
    engine::Ref<engine::Widget> content;
    engine::Ref<SkiPassTierHolder> currentTierHolder, nextTierHolder;
    engine::Ref<engine::Label> trophiesText;
    engine::Ref<ProgressBar> progressBar;
    engine::Ref<AudioEventEmitter> audioFill, audioFull, audioPoint;

    Event<> OnTierUnlocked;

private:
    void OnEnable() override;
    engine::Task<> ProgressAnimation(BeforeAndAfter<std::int32_t> trophies);
    void Show(const TierStanding& standing, float partOfNextTrophy);

    /// A copy, as the back end may replace the season during the animation.
    Season season;
};

} // namespace vellora
