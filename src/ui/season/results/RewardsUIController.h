#pragma once

#include "engine/widgets/Label.h"
#include "progression/seasons/Season.h"

namespace vellora {

class AudioEventEmitter;
class ProgressBar;
class SkiPassTierHolder;

/// A row of the rewards: what earned trophies, and how many.
class RewardsUiEntry final : public engine::Component {
public:
    struct Data {
        int Trophies = 0;
        engine::LocalizedString Source;
    };

    void SetData(const Data& data) const;

    engine::Ref<engine::Label> sourceText, trophyNumberText;
};

/// Lists the trophies of the race and counts them into the tier's bar. If they complete a tier, the way on leads
/// through a panel that says so.
class RewardsUIController final : public engine::Component {
public:
    /// The player wants to go on.
    void UserInput();

    /// Puts a `RewardsUiEntry` on its root.
    engine::Template rewardsUIEntryTemplate;
    engine::Ref<engine::SceneObject> rewardsUIEntryContainer;
    engine::Ref<engine::Label> totalGainedTrophyNumberText, trophyProgressionText;
    engine::Ref<engine::Widget> totalGainedTrophyHolder;
    /// Holds the bar with its text and badge. Hidden while no season runs.
    engine::Ref<engine::Widget> seasonHolder;
    engine::Ref<SkiPassTierHolder> nextTierHolder;
    engine::Ref<ProgressBar> progressBar;
    /// The second holds a badge, and has a `Transition` if it is to have an outro.
    engine::Ref<engine::Widget> mainUi, tierUpUi;
    engine::Ref<AudioEventEmitter> audioFill, audioPoint, audioTierUp;
    float progressAnimationSeconds = 3;
    float tierUpUiOutroSeconds = 0;

    Event<> onUiComplete;

private:
    struct Data {
        int TrohpiesReceivedThisRace() const;
        int TotalTrophies() const { return PreviousTrophies + TrohpiesReceivedThisRace(); }

        std::vector<RewardsUiEntry::Data> EntryData;
        /// Without tiers while none runs, as no trophy is booked then.
        vellora::Season Season;
        int PreviousTrophies = 0;
    };

    void OnEnable() override;
    void OnFrame() override;

    Data CreateData() const;
    void UpdateUI();
    /// Both are shares of the animation.
    void UpdateProgressionAnimation(float t, float previous);
    void ShowTierUp(int completedTiers);
    engine::Task<> CallOnUiCompleteWithDelay(float seconds);
    void OnUiComplete();

    Data data;
    float animationProgression = 1;
    engine::TaskHandle outroWait;
};

} // namespace vellora
