/*
 * Carries out testers' actions on the player's own data through the game's managers: granting
 * rewards, clearing trophies and uploading a ghost. Trophy changes are followed by an attempt to
 * save the profile, and an action whose season, pass or ghost is absent does nothing.
 */
#include "ui/debug/QAPlayerUtil.h"

#include "framework/Systems.h"
#include "progression/inventory/IInventoryManager.h"
#include "progression/profile/PlayerProfileManager.h"
#include "progression/rewards/Progression.h"
#include "progression/seasons/SeasonManager.h"
#include "race/ghosts/GhostData.h"
#include "services/Services.h"

namespace vellora {

void QAPlayerUtil::GrantShards() const {
    Systems::Get().InventoryManager->ClaimReward(shardReward);
}

void QAPlayerUtil::GrantItem() const {
    Systems::Get().InventoryManager->ClaimReward(itemReward);
}

void QAPlayerUtil::GrantTrophies() const {
    const Systems& systems = Systems::Get();
    if (!systems.SeasonManager->IsSeasonActive()) {
        return;
    }
    PlayerProfileManager& profiles = *systems.PlayerProfileManager;
    // Made before the reward is added and updated after it, so that the item can span the values
    // on both sides of the gain. The order of these three lines matters.
    ProgressionItem gain(profiles);
    profiles.AddReward({trophyReward, rewardSource});
    gain.UpdateCurrentValues(profiles);
    systems.Progression->Add(gain);
    profiles.TrySaveProfile();
}

void QAPlayerUtil::ResetTrophies() {
    PlayerProfileManager& profiles = *Systems::Get().PlayerProfileManager;
    if (PlayerSeasonPass* pass = profiles.GetCurrentSeasonPass()) {
        pass->Trophies = 0;
        profiles.TrySaveProfile();
    }
}

void QAPlayerUtil::UploadLatestGhost() {
    const Systems& systems = Systems::Get();
    const GhostData::Ghost latest = systems.GhostManager ? systems.GhostManager->GetLatestGhost() : nullptr;
    if (!latest) {
        return;
    }
    // Works on a copy, so an id created here goes into the upload and not into the stored ghost.
    GhostDataPair ghost = *latest;
    if (ghost.GhostId.empty()) {
        ghost.GhostId = GhostIdGenerator::CreateId(systems.PlayerProfileManager->Profile().MetaData.Id);
    }
    systems.Services->Backend().UploadGhost(ghost.GhostId, ghost);
}

} // namespace vellora
