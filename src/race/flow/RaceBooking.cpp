/*
 * Records a finished race once its result is known. Outside the tutorial, the ghost is saved
 * first, because the profile entry needs the id that this yields; then rewards are worked out and
 * the race is added to the profile. Without a profile the ghost is still saved. In the tutorial
 * only a flag is set and saved.
 */
#include "race/flow/RaceBooking.h"

#include "engine/platform/Clock.h"
#include "framework/Systems.h"
#include "framework/util/Lists.h"
#include "progression/profile/PlayerProfileManager.h"
#include "progression/rewards/RaceRewardHandler.h"
#include "race/MandatoryTutorial.h"
#include "race/SimulationManager.h"
#include "race/flow/RaceRewards.h"
#include "race/ghosts/GhostData.h"
#include "services/Services.h"

namespace vellora {
namespace {

/// Gives the ghost's id once its file is on the disk, and none when it could not be written: a best time then names no
/// ghost, rather than one that the next start cannot find.
std::string SaveGhost(const SimulationManager& host) {
    const Systems& systems = Systems::Get();
    const RaceGameData& race = host.PlayerRaceData();
    const GhostDataPair ghost =
        GhostData::CreateGhostdata(GhostIdGenerator::CreateId(race.PlayerInfo.Id), race, host.GetParameters());
    bool isOnDisk = false;
    if (systems.GhostManager) {
        systems.GhostManager->SaveGhostData(ghost);
        isOnDisk = systems.GhostManager->SaveToFile(ghost);
    }
    // The upload does not depend on the file: a ghost that could not be written to disk is still
    // sent, though its id is not returned.
    if (systems.Services && systems.Config.ShouldAutoUploadGhosts.BoolValue()) {
        systems.Services->Backend().UploadGhost(ghost.GhostId, ghost);
    }
    return isOnDisk ? ghost.GhostId : std::string();
}

void BookProgression(const SimulationManager& host, const std::string& ownGhostId, PlayerProfileManager& profiles) {
    PlayerProfile& profile = profiles.Profile();
    // The track is held by reference and the opponent by pointer, so this summary must not outlive
    // the objects it was made from.
    const RaceSummary race{.Track = host.GetTrack(),
                           .Result = host.PlayerRaceData().Round.Result,
                           .Opponent = host.RacingGhost(),
                           .OpponentNick = host.GhostNick(),
                           .RaceSessionId = host.RaceSessionId()};
    // Rewards and the first win of the day are worked out here, while the profile does not yet
    // contain this race. CollectRaceRewards looks for the opponent among the beaten challengers,
    // so adding it there any earlier would make a first win look like a repeat.
    const FinishedRace booking{.OwnGhostId = ownGhostId,
                               .Trackname = race.Track.TrackName,
                               .RaceSessionId = race.RaceSessionId,
                               .Result = race.Result,
                               .HasWon = race.HasPlayerWon(),
                               .RaceRewards = CollectRaceRewards(host.Use<RaceRewardHandler>(), race, profile),
                               .FirstWinOfTheDay =
                                   RaceRewardHandler::IsFirstWinOfTheDay(profile, host.Use<engine::Clock>())};
    // Noted first, so that the save that holds the reward for a first win also holds the win.
    const bool isFirstWin = booking.HasWon && race.HasChallenger() &&
                            Misc::AddUnique(profile.Challengers.BeatenGhostChallengers, race.Opponent->GhostId);
    profiles.AddRaceProgression(booking);
    if (isFirstWin) {
        profiles.UpdatePlayFabData();
    }
}

} // namespace

void BookFinishedRace(const SimulationManager& host) {
    PlayerProfileManager* profiles = Systems::Get().PlayerProfileManager;
    const bool hasProfile = profiles && profiles->GetPlayerProfile();
    if (!MandatoryTutorial::Instance()) {
        const std::string ownGhostId = SaveGhost(host);
        if (hasProfile) {
            BookProgression(host, ownGhostId, *profiles);
        }
    } else if (hasProfile) {
        profiles->Profile().TutorialFirstRaceDone = true;
        profiles->TrySaveProfile();
    }
}

} // namespace vellora
