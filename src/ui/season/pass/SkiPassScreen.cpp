/*
 * Builds a strip of tiers, each with a goal, a free tile and a premium tile, and plays newly
 * gained trophies onto it. UpdateUI rebuilds the strip as it stood before the gain;
 * HandleProgressAnimation then counts the trophies up and unlocks the tiers they complete. Both
 * rely on tierData, whose positions are the tier indexes. A claim goes from a tile's OnClaim to
 * the pop-up and comes back through ClaimedReward, which moves the row's claimed index on and
 * refreshes the tiles.
 */
#include "ui/season/pass/SkiPassScreen.h"

#include "engine/tasks/Waits.h"
#include "framework/Systems.h"
#include "framework/phases/Phases.h"
#include "progression/inventory/IInventoryManager.h"
#include "progression/profile/PlayerProfileManager.h"
#include "progression/seasons/SeasonManager.h"
#include "ui/common/components/ProgressBar.h"
#include "ui/common/components/ShardsHolder.h"
#include "ui/season/SkiPassTierHolder.h"
#include "ui/season/StatusWidgets.h"
#include "ui/season/TierStanding.h"
#include "ui/season/pass/SkiPassClaimPopup.h"
#include "ui/season/pass/SkiPassTrophyHolder.h"

namespace vellora {
namespace {

SkiPassTrophyHolder::Status GoalStatus(int tier, const TierStanding& standing) {
    using enum SkiPassTrophyHolder::Status;
    // Completion is tested first because a finished last tier is also the standing's tier: with 5
    // tiers all done, index 4 is below the 5 completed and is Unlocked, not CurrentTier.
    return tier < standing.CompletedTiers() ? Unlocked : tier == standing.Tier ? CurrentTier : Locked;
}

std::string TierName(int tier) {
    return "Tier" + std::to_string(tier + 1);
}

} // namespace

void SkiPassScreen::OnEnable() {
    const Systems& systems = Systems::Get();
    WhileEnabled(systems.Progression->OnProgressionMade.Subscribe(*this, &SkiPassScreen::UpdateUI));
    WhileEnabled(systems.InventoryManager->OnShardsChanged.Subscribe(*this, &SkiPassScreen::UpdateShardsDisplay));
    UpdateUI();
}

void SkiPassScreen::UpdateUI() {
    ClearStrip();
    UpdateShardsDisplay();
    // At least one tier is needed: BuildStrip indexes the current one, and ShowProgress divides by
    // their number.
    if (const Season* season = ActiveSeason(); season && !season->SeasonTiers.empty()) {
        // Taken only when the strip can be drawn, since taking the gain marks it as shown.
        const BeforeAndAfter<int> trophies = TakeUnshownTrophies();
        BuildStrip(*season, TierStanding(*season, trophies.Before));
        // The animation scrolls by the width of the content, which must already include the new
        // tiles.
        scrollAreaHolder->LayOutNow();
        animationRoutine = WhileEnabled(HandleProgressAnimation(*season, trophies));
    }
    // Comes after the strip, because the claim button's state is read from the tiles.
    UpdateRemainingTime();
}

void SkiPassScreen::UpdateShardsDisplay() {
    ownedShards->SetBalanceOf(*Systems::Get().InventoryManager);
}

void SkiPassScreen::UpdateRemainingTime() {
    const SeasonManager& seasons = *Systems::Get().SeasonManager;
    seasonEndedText->SetShown(!seasons.IsSeasonActive());
    remainingTimeHolder->SetShown(seasons.IsSeasonActive());
    remainingTimeText->SetVariable(RemainingTimeKey, seasons.GetRemainingTimeString());
    UpdateMainAction();
}

void SkiPassScreen::UpdateMainAction() {
    const bool canClaim = PassRows::OfPlayer().HasRewardToClaim();
    // The button is shown by the live profile but enabled by the tiles. While the animation has
    // yet to unlock a tier, its reward can count for the first and not for the second.
    claimButton->SetShown(canClaim).SetInteractable(NextClaimable() != nullptr);
    raceButton->SetShown(!canClaim);
}

BeforeAndAfter<int> SkiPassScreen::TakeUnshownTrophies() {
    const Systems& systems = Systems::Get();
    const std::optional<ProgressionItem> unshown = systems.Progression->GetFromToLatest(nextProgress);
    // Moves past the latest record, so the next call gets only what is added after this one.
    nextProgress = systems.Progression->GetLastProgressionIndex() + 1;
    // The pass has the last word: an account recovery or a new season changes it without a record.
    const int now = systems.PlayerProfileManager->CurrentSeasonTrophies();
    const int gained = unshown ? unshown->SeasonPassTrophies.After - unshown->SeasonPassTrophies.Before : 0;
    // A gain of 15 with 55 trophies now gives 40 and 55. If the pass holds only 10, the gain is
    // cut to 10 and the count starts at 0. A loss counts as no gain. The inner maximum keeps the
    // upper bound from falling below the lower one, which std::clamp does not allow.
    return {now - std::clamp(gained, 0, std::max(now, 0)), now};
}

void SkiPassScreen::ClearStrip() {
    // The animation indexes tierData and uses its widgets, so it has to stop before they go.
    animationRoutine.Cancel();
    tierData.clear();
    // As the scene goes, the containers may have gone before the screen.
    for (const auto& container : {tierTrophyHolderContainer, freeItemsHolderContainer, premiumItemsHolderContainer}) {
        if (container) {
            container->DestroyChildrenNow();
        }
    }
}

void SkiPassScreen::BuildStrip(const Season& season, const TierStanding& standing) {
    PassRows rows = PassRows::OfPlayer();
    // The live profile already includes the new trophies. With the earlier count, tiers completed
    // by them start out Locked, and their tiles can raise OnUnlock when the animation gets there.
    rows.CompletedTiers = standing.CompletedTiers();
    for (const SeasonTier& offer : season.SeasonTiers) {
        // The size before the push is the index of the tier about to be added.
        const int tier = static_cast<int>(tierData.size());
        const engine::SceneObject& goal =
            tierTrophyHolderContainer->Instantiate(TierName(tier), tierTrophyHolderTemplate);
        tierData.push_back({MakeTile(offer.FreeReward, tier, true, rows), MakeTile(offer.PassReward, tier, false, rows),
                            goal.Get<SkiPassTrophyHolder>(), goal.GetInChildren<SkiPassTierHolder>()});
        tierData.back().tierHolder->Set(tier + 1, season);
        tierData.back().trophyHolder->Set(offer.TrophiesToUnlock, GoalStatus(tier, standing));
    }
    tierData.begin()[standing.Tier].trophyHolder->SetCurrentTrophies(standing.Trophies);
}

SkiPassRewardItem& SkiPassScreen::MakeTile(const std::optional<Reward>& reward, int tier, bool isFreeTier,
                                           const PassRows& rows) {
    engine::SceneObject& row = isFreeTier ? *freeItemsHolderContainer : *premiumItemsHolderContainer;
    const engine::Template& look = reward ? rewardItemTemplate : emptyRewardItemTemplate;
    auto& tile = *row.Instantiate(TierName(tier), look).GetInChildren<SkiPassRewardItem>();
    tile.Set(reward, isFreeTier, rows.GetTierStatus(tier, isFreeTier));
    tile.WhileAlive(tile.OnClaim.Subscribe(*this, &SkiPassScreen::TryClaimReward));
    return tile;
}

/// It has its own copy of the season, which the back end may replace meanwhile.
engine::Task<> SkiPassScreen::HandleProgressAnimation(Season season, BeforeAndAfter<int> playertrophies) {
    // Beyond the last goal there is nothing to show.
    const int lastGoal = season.GetTierTotalTrophiesGoal(season.LastTier());
    const int start = std::min(playertrophies.Before, lastGoal);
    const int gained = std::min(playertrophies.After, lastGoal) - start;
    // Draws the starting point, which is also the final picture when nothing was gained.
    ShowProgress(TierStanding(season, start), 0);

    int counted = 0;
    for (float elapsed = 0; counted < gained;) {
        co_await engine::NextFixedStep();
        // Time runs from 0 to 1 over the duration; the cap makes the last step due exactly the
        // full gain, which ends the loop.
        elapsed = std::min(elapsed + engine::Time::FixedDelta / progressAnimationDuration, 1.0f);
        const float due = elapsed * static_cast<float>(gained);
        // Whole trophies are counted one at a time, even when several fall due in one step, so
        // that no tier's completion is skipped. With a gain of 4 at 0.6 of the time, 2.4 are due:
        // 2 are counted and the bar gets the remaining 0.4.
        for (; counted < gained && static_cast<float>(counted + 1) <= due; ++counted) {
            CountTrophy(TierStanding(season, start + counted), TierStanding(season, start + counted + 1));
        }
        ShowProgress(TierStanding(season, start + counted), due - static_cast<float>(counted));
    }
}

// Applies a single trophy. If it completes the tier at index 2, the goal at index 3 becomes the
// current one and tier 2 is unlocked. On the last tier the index stays put and only the completed
// count rises, so the tier is unlocked without a new current one.
void SkiPassScreen::CountTrophy(const TierStanding& before, const TierStanding& after) {
    SkiPassTrophyHolder& goal = *tierData.begin()[after.Tier].trophyHolder;
    goal.SetCurrentTrophies(after.Trophies);
    if (after.Tier > before.Tier) {
        goal.SetStatus(SkiPassTrophyHolder::Status::CurrentTier);
    }
    for (int tier = before.CompletedTiers(); tier < after.CompletedTiers(); ++tier) {
        Unlock(tier);
    }
}

void SkiPassScreen::Unlock(int tier) {
    // The live rows decide between CanBeClaimed and Unlocked, and keep the premium tile Locked
    // without a ski pass.
    UpdateTiles(tier, PassRows::OfPlayer());
    tierData.begin()[tier].trophyHolder->SetStatus(SkiPassTrophyHolder::Status::Unlocked);
    tierData.begin()[tier].tierHolder->NotifyUnlock();
}

void SkiPassScreen::ShowProgress(const TierStanding& standing, float partOfNextTrophy) {
    // Every tier takes an equal part of the bar, whatever its goal: halfway through index 3 of 10
    // tiers is 3.5 of 10, or 0.35.
    const float tiers = static_cast<float>(standing.Tier) + standing.ShareOfTier(partOfNextTrophy);
    progressBar->SetProgress(tiers / static_cast<float>(tierData.size()));
    SetScrollViewPosition(scrollAreaHolder->Content().Size().x, scrollAreaHolder->Size().x, progressBar->Progress());
}

void SkiPassScreen::SetScrollViewPosition(float stripWidth, float scrollAreaWidth, float progress) {
    // Puts the end of the bar at the right edge of the view, less a peek at what follows. For a
    // strip of 2000, a view of 800, a peek of 100 and half the progress, the offset is 300: the
    // view ends at 1100 and the bar at 1000. A full bar has nothing after it, so the peek is
    // dropped.
    scrollAreaHolder->SetOffset(stripWidth * progress + (progress < 1 ? peekOffset : 0) - scrollAreaWidth);
}

// Goes by tier, with the free tile before the premium one, so the lowest claimable tier comes
// first.
SkiPassRewardItem* SkiPassScreen::NextClaimable() const {
    for (const TierData& tier : tierData) {
        for (const auto& tile : {tier.freeReward, tier.premiumReward}) {
            if (tile->CanBeClaimed()) {
                return tile.Get();
            }
        }
    }
    return nullptr;
}

void SkiPassScreen::ClaimNextReward() {
    if (SkiPassRewardItem* tile = NextClaimable()) {
        scrollAreaHolder->Reveal(*tile->Object().Get<engine::Widget>());
        // Takes the same path as a click on the tile, so the pop-up still asks for confirmation.
        tile->ClickedClaim();
    }
}

// The phase changes before the pop-up is filled, so a refusal leaves its reward and callback as
// they were.
void SkiPassScreen::TryClaimReward(const Reward& reward, SkiPassRewardItem::Thumbnail thumbnail, bool isFreeTier) {
    // Refused while the pop-up is still closing on the claim before.
    if (Systems::Get().SetGamePhase(Phases::Popup::SkiPassClaim)) {
        claimPopup->Set(reward, std::move(thumbnail), isFreeTier, std::bind_front(&SkiPassScreen::ClaimedReward, this));
    }
}

void SkiPassScreen::ClaimedReward(bool claimed, bool isFreeTier) {
    PlayerProfileManager& profiles = *Systems::Get().PlayerProfileManager;
    PlayerSeasonPass* pass = profiles.GetCurrentSeasonPass();
    if (!claimed || !pass) {
        return;
    }
    // A row is claimed in order, so adding one names the tier just claimed; the first claim takes
    // the index from -1 to 0.
    ++(isFreeTier ? pass->ClaimedFreeTier : pass->ClaimedPremiumTier);
    profiles.TrySaveProfile();
    const PassRows rows = PassRows::OfPlayer();
    // A claim changes more than its own tile: the next completed tier in the row goes from
    // Unlocked to CanBeClaimed.
    for (int tier = 0; tier < std::ssize(tierData); ++tier) {
        UpdateTiles(tier, rows);
    }
}

void SkiPassScreen::UpdateTiles(int tier, const PassRows& rows) {
    tierData.begin()[tier].freeReward->UpdateStatus(rows.GetTierStatus(tier, true));
    tierData.begin()[tier].premiumReward->UpdateStatus(rows.GetTierStatus(tier, false));
}

} // namespace vellora
