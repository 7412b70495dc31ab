/*
 * Switches between the contents for offline, unregistered and registered players. Each change of
 * the connection or the profile's metadata runs the same full update, so the order of the events
 * doesn't matter.
 */
#include "ui/account/handlers/AuthenticationMainHandler.h"

#include "framework/Systems.h"
#include "framework/phases/ActiveInPhase.h"
#include "framework/scene/ObjectUtil.h"
#include "progression/profile/PlayerProfileManager.h"
#include "services/Services.h"

namespace vellora {

void AuthenticationMainHandler::UpdateStatus() {
    const Systems& systems = Systems::Get();
    const PlayerProfile* profile = systems.PlayerProfileManager->GetPlayerProfile();
    const bool isOnline = systems.Services->Backend().IsOnline();
    // A missing profile counts as unregistered, and the name shown then stays as it was.
    const bool isPromoted = profile && profile->MetaData.IsPromoted;
    Util::IfNotNullSetActive(unregisteredUserContent, isOnline && !isPromoted);
    Util::IfNotNullSetActive(registeredUserContent, isOnline && isPromoted);
    Util::IfNotNullSetActive(offlineContent, !isOnline);
    if (usernameText && profile) {
        usernameText->SetText(profile->DisplayName());
    }
}

void AuthenticationMainHandler::OnEnable() {
    // Being enabled outside its phase leaves it without subscriptions until it is enabled again.
    if (!ActiveInPhase::IsActiveInCurrentPhase(Object())) {
        return;
    }
    const Systems& systems = Systems::Get();
    WhileEnabled(systems.Services->Backend().OnlineStatusChanged.Subscribe([this](bool) { UpdateStatus(); }));
    WhileEnabled(systems.PlayerProfileManager->OnMetaDataChanged.Subscribe([this] { UpdateStatus(); }));
    // The events report only changes, so the present state has to be read once here.
    UpdateStatus();
}

} // namespace vellora
