/*
 * Keeps the offline chip in step with the service back end, at once if there is one and otherwise
 * when the registry reports that it is set up.
 */
#include "ui/race/menus/GameStateUi.h"

#include "framework/Systems.h"
#include "services/Services.h"
#include "ui/common/Kit.h"

namespace vellora {
namespace {

/// Null until the services have been set up.
IServiceBackend* Backend() {
    Services* services = Systems::Get().Services;
    return services && services->Registry().HasServiceBackend() ? &services->Backend() : nullptr;
}

} // namespace

void GameStateUi::OnStart() {
    if (Backend()) {
        Initialize();
    } else if (Services* services = Systems::Get().Services) {
        WhileAlive(services->Registry().OnInitializationDone.Subscribe(*this, &GameStateUi::Initialize));
    }
}

void GameStateUi::Initialize() {
    // The event below brings later changes, so the present state has to be read here first.
    Refresh();
    if (const IServiceBackend* backend = Backend()) {
        WhileAlive(
            backend->OnlineStatusChanged.Subscribe([this](bool online) { offlineIndicator->SetActive(!online); }));
    }
}

void GameStateUi::Refresh() {
    const IServiceBackend* backend = Backend();
    offlineIndicator->SetActive(backend && backend->IsReady() && !backend->IsOnline());
}

engine::Widget& OfflineIndicator(Parent parent) {
    auto& chip = Named("Offline", Chip(parent, Text("Race: Offline"), "wifi-off", Theme::Bad));
    // The component sits on the parent because it switches the chip's own object off and must go
    // on listening then.
    parent.Object().Add<GameStateUi>(chip.Object());
    return chip;
}

} // namespace vellora
