/*
 * Leads to the ski setup, or to its tutorial phase until the profile marks that as done; the
 * phases themselves are set by whoever builds the screen.
 */
#include "ui/race/menus/PreRaceMenuHandler.h"

#include "framework/Systems.h"
#include "progression/profile/PlayerProfileManager.h"

namespace vellora {

void PreRaceMenuHandler::TransitionToSkiSettingsMenu() {
    Systems& systems = Systems::Get();
    const PlayerProfile* profile =
        systems.PlayerProfileManager ? systems.PlayerProfileManager->GetPlayerProfile() : nullptr;
    if (!profile) {
        return;
    }
    if (const auto& phase = profile->TutorialSkiSettingsDone ? skiSettingsGamePhase : skiSettingsTutorialGamePhase) {
        systems.SetGamePhase(*phase);
    }
}

} // namespace vellora
