#pragma once

#include "engine/widgets/Box.h"
#include "engine/widgets/Icon.h"
#include "engine/widgets/Label.h"

namespace vellora {

class AudioEventEmitter;

namespace Challenges {
class Challenge;
} // namespace Challenges

/// One challenge in a list. Its bar fills from where it stood before the latest race.
class ChallengeProgressUI final : public engine::Component {
public:
    /// `fillSeconds` overrides the challenge's time for a whole bar unless it is negative; 0 shows the result at once.
    void PopulateProgressUpdate(const Challenges::Challenge& challenge, float fillSeconds);
    void PopulateCommonInfo(const Challenges::Challenge& challenge, float fillSeconds);
    /// Shares of the bar. A negative `from` shows `to` at once.
    void SetFill(float to, float from, float secondsUnlessOverridden);
    void SetFillImmediate(float fill);

    engine::Ref<engine::Label> NameLabel, DescriptionLabel, ProgressLabel;
    engine::Ref<engine::Icon> Icon;
    engine::Ref<engine::Box> Fill;
    /// A row for what the challenge pays; optional.
    engine::Ref<engine::Widget> RewardsHolder;

    Event<> OnFillStarted;
    Event<> OnFillCompleted;
    /// The fill has stopped at a full bar.
    Event<> OnChallengeCompleted;

private:
    void OnFrame() override;
    void StopAt(float fill);

    float ProgressFillDurationSeconds = -1;
    /// None while the bar rests.
    std::optional<float> destinationFill01;
    float fillIncrementPerSecond = 1;
};

/// The sounds of an entry, which is heard only after a race.
class AudioWeeklyChallenge final : public engine::Component {
public:
    AudioWeeklyChallenge(AudioEventEmitter& appearSound, AudioEventEmitter& fullSound);

    void Appear() const;
    void Full() const;

private:
    engine::Ref<AudioEventEmitter> appear, full;
};

} // namespace vellora
