#pragma once

#include "engine/widgets/controls/ScrollView.h"
#include "progression/rewards/Progression.h"
#include "ui/season/pass/PassRows.h"

namespace vellora {

class ProgressBar;
class ShardsHolder;
class SkiPassClaimPopup;
class SkiPassTierHolder;
class SkiPassTrophyHolder;
struct Season;
struct TierStanding;

/// The season as a strip of tiers, each with its goal and two rewards. When it opens, the bar runs over the trophies
/// that it has not shown yet, and unlocks the tiers that it passes.
class SkiPassScreen final : public engine::Component {
public:
    void UpdateUI();
    /// Offers the first reward that can be claimed, if there is one.
    void ClaimNextReward();

    float progressAnimationDuration = 2;
    /// How much of the strip is in view beyond the bar's end.
    float peekOffset = 200;

    engine::Ref<ShardsHolder> ownedShards;
    engine::Ref<engine::Label> remainingTimeText;
    engine::Ref<engine::Widget> remainingTimeHolder, seasonEndedText;
    engine::Ref<engine::SceneObject> tierTrophyHolderContainer, freeItemsHolderContainer, premiumItemsHolderContainer;
    engine::Template tierTrophyHolderTemplate, rewardItemTemplate, emptyRewardItemTemplate;
    /// It runs the length of the trophy holders, which are equally wide whatever their goals.
    engine::Ref<ProgressBar> progressBar;
    engine::Ref<engine::ScrollView> scrollAreaHolder;
    engine::Ref<SkiPassClaimPopup> claimPopup;
    /// The main action: the first is shown while there is something to claim, and otherwise the second.
    engine::Ref<engine::Widget> claimButton, raceButton;

private:
    struct TierData {
        engine::Ref<SkiPassRewardItem> freeReward, premiumReward;
        engine::Ref<SkiPassTrophyHolder> trophyHolder;
        engine::Ref<SkiPassTierHolder> tierHolder;
    };

    void OnEnable() override;
    /// The strip is built again on each visit, so its tiles and their rendered pictures go as the screen is left.
    void OnDisable() override { ClearStrip(); }
    void OnFixedStep() override { UpdateRemainingTime(); }

    void UpdateShardsDisplay();
    void UpdateRemainingTime();
    void UpdateMainAction();
    BeforeAndAfter<int> TakeUnshownTrophies();
    void ClearStrip();
    void BuildStrip(const Season& season, const TierStanding& standing);
    SkiPassRewardItem& MakeTile(const std::optional<Reward>& reward, int tier, bool isFreeTier, const PassRows& rows);

    engine::Task<> HandleProgressAnimation(Season season, BeforeAndAfter<int> playertrophies);
    void CountTrophy(const TierStanding& before, const TierStanding& after);
    void Unlock(int tier);
    void ShowProgress(const TierStanding& standing, float partOfNextTrophy);
    void SetScrollViewPosition(float stripWidth, float scrollAreaWidth, float progress);

    SkiPassRewardItem* NextClaimable() const;
    void TryClaimReward(const Reward& reward, SkiPassRewardItem::Thumbnail thumbnail, bool isFreeTier);
    void ClaimedReward(bool claimed, bool isFreeTier);
    void UpdateTiles(int tier, const PassRows& rows);

    std::vector<TierData> tierData;
    /// The index of the first progression record that has not been shown.
    int nextProgress = 0;
    engine::TaskHandle animationRoutine;
};

} // namespace vellora
