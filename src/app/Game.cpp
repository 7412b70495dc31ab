#include "app/Game.h"

#include "app/setup/Setup.h"
#include "ui/menus/MenuScreens.h"

namespace vellora {

Game::Game(engine::ApplicationSetup setup, std::vector<std::string> commandLine)
    : application(std::move(setup)), composition(application, std::move(commandLine)) {
    // Putting the game together takes the best part of a second, in which the window would otherwise stay empty.
    engine::SceneObject& splash = composition.AddObject("Splash", BuildSplashView);
    application.ShowFirstPicture();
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
    DismissSplash(splash);
}

Game::~Game() {
    // Announced here, while the managers and the objects are still there to hear it.
    std::exchange(application.Quitting, {}).Raise();
}

} // namespace vellora
