/*
 * Refreshes once at start, because the subscription reports only later changes, and then on each
 * change while the component lives; without a profile the label keeps its text.
 */
#include "ui/menus/main/PlayerProfileInfoSetter.h"

#include "framework/Systems.h"
#include "progression/profile/PlayerProfileManager.h"

namespace vellora {

void PlayerProfileInfoSetter::OnStart() {
    WhileAlive(
        Systems::Get().PlayerProfileManager->OnMetaDataChanged.Subscribe(*this, &PlayerProfileInfoSetter::Refresh));
    Refresh();
}

void PlayerProfileInfoSetter::Refresh() {
    if (const PlayerProfile* profile = Systems::Get().PlayerProfileManager->GetPlayerProfile()) {
        playerName->SetText(profile->DisplayName());
    }
}

} // namespace vellora
