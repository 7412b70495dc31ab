/*
 * Sets whichever bool member of the profile the caller points to and asks for a save at once;
 * without a profile manager it logs an error and changes nothing.
 */
#include "race/tutorial/TutorialProgress.h"

#include "framework/Systems.h"
#include "framework/logging/Log.h"
#include "progression/profile/PlayerProfileManager.h"

namespace vellora {

void MarkTutorialDone(bool PlayerProfile::*flag) {
    PlayerProfileManager* profiles = Systems::Get().PlayerProfileManager;
    if (!profiles) {
        Korvel::Log::Error("PlayerProfileManager instance was null!");
        return;
    }
    profiles->Profile().*flag = true;
    profiles->TrySaveProfile();
}

} // namespace vellora
