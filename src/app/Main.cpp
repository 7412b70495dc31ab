#include "app/Game.h"
#include "app/setup/Setup.h"
#include "base/Console.h"

using namespace vellora;

int main(int argc, char** argv) {
    try {
        Game game({.Host = engine::OpenWindow("Vellora"),
                   .Locations = engine::Folders::ForCurrentUser("vellora"),
                   .Speakers = engine::AudioDevice::OpenSpeakers()},
                  {argv, argv + argc});
        SetUpQuickStart(game.Parts());
        game.App().Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Console::Error("Vellora cannot run: {}", error.what());
        return EXIT_FAILURE;
    }
}
