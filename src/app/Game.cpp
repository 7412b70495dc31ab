#include "app/Game.h"

#include "app/setup/Setup.h"

namespace vellora {

Game::Game(engine::ApplicationSetup setup, std::vector<std::string> commandLine)
    : application(std::move(setup)), composition(application, std::move(commandLine)) {
    // A topic may use whatever those before it have made.
    SetUpDiagnostics(composition);
    SetUpFramework(composition);
    SetUpServices(composition);
    SetUpProgression(composition);
    SetUpTracks(composition);
    SetUpRace(composition);
    SetUpPresentation(composition);
    SetUpScreens(composition);
    BeginStartup(composition);
}

Game::~Game() {
    // Announced here, while the managers and the objects are still there to hear it.
    std::exchange(application.Quitting, {}).Raise();
}

} // namespace vellora
