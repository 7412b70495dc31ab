#include "app/Game.h"
#include "app/setup/Setup.h"
#include "base/Console.h"

using namespace vellora;

int main(int argc, char** argv) {
    try {
        Game game({engine::OpenWindow("Vellora"), engine::Folders::ForCurrentUser("vellora")}, {argv, argv + argc});
        SetUpQuickStart(game.Parts());
        game.App().Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Console::Error("Vellora cannot run: {}", error.what());
        return EXIT_FAILURE;
    }
}
