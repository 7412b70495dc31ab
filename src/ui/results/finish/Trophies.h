#pragma once

#include "engine/widgets/Label.h"
#include "track/Racetime.h"

namespace vellora {

class ProgressBar;

/// A bar on which the personal best runs up to the gold time, past markers for bronze and silver. Like every medal
/// display it compares times only.
class Trophies final : public engine::Component {
public:
    /// None once gold is won. A time that equals a medal's wins it.
    std::optional<Racetime> GetNextTimeToBeat() const;
    /// 0 at `worstSeconds` and beyond, 1 at the gold time and below.
    float MapTimeToProgress(Racetime time) const;
    Racetime worstSeconds() const { return bronzeTime + worstTimeOffset; }

    Racetime bronzeTime, silverTime, goldTime;
    /// Slower than any medal until the track has a personal best.
    Racetime bestTime = Racetime::Max;
    Racetime worstTimeOffset;
    engine::Ref<engine::Widget> bronzeImage, silverImage, goldImage;
    engine::Ref<vellora::ProgressBar> ProgressBar;

private:
    void OnFrame() override;
    void UpdateData();
    void UpdateUI() const;
};

/// The time that wins the next medal, or a word that all three are won.
class NextTrophyController final : public engine::Component {
public:
    engine::Ref<Trophies> trophies;
    engine::Ref<engine::Widget> nextTrophy, trophiesCompleted;
    engine::Ref<engine::Label> trophyTimeText;

private:
    void OnFrame() override;
    /// After the bar has read this frame's times.
    int ExecutionOrder() const override { return 1; }
};

} // namespace vellora
