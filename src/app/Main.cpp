/*
 * Starts the game, or passes a link to the one that already runs. Standard options are answered
 * before anything is opened. Play then decides by the single-instance check whether to build a
 * Game and run it until it quits, or to hand over and exit. Exceptions from either path end in
 * main as a message and a failure code.
 */
#include "app/Game.h"
#include "app/setup/Setup.h"
#include "base/Console.h"
#include "base/StandardOptions.h"
#include "engine/platform/SingleInstance.h"

using namespace vellora;

namespace {

constexpr std::string_view Usage = R"(Usage: vellora [-services URL] [LINK]
Races down the mountain against the clock and against ghosts. vellora-launch starts it with a server of its own.

  -services URL  where the game's online services are, in place of serviceDiscoveryEndpoint
  LINK           a shared ghost's or a sign-in's link; a game that runs already is handed it
  --help         shows this and exits
  --version      shows the version and exits

VELLORA_HOME=DIR keeps all that the game writes below DIR. The installed content/config.toml lists every key of a
configuration file, with its default, range and description.
)";

// Succeeds only when there is a link and the running game takes it. Without a link the message is
// just "Vellora is running already."; with a refused one it also says that the link was not taken.
int HandOver(const engine::SingleInstance& instance, const std::string& link) {
    if (link.empty() || !instance.HandOver(link)) {
        Console::Error("Vellora is running already{}.", link.empty() ? "" : ", and did not take the link");
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

int Play(const std::vector<std::string>& commandLine) {
    const auto folders = engine::Folders::ForCurrentUser("vellora");
    // Declared before the game, so it is destroyed after it: the game listens for links through
    // this instance for as long as it lives.
    const engine::SingleInstance instance(folders.AppData);
    if (!instance.IsFirst()) {
        return HandOver(instance, FindLaunchLink(commandLine));
    }
    const std::filesystem::path placementFile = folders.Settings / "window";
    Game game({.Host = engine::OpenWindow("Vellora", engine::LoadWindowPlacement(placementFile)),
               .Locations = folders,
               .Speakers = engine::AudioDevice::OpenSpeakers()},
              commandLine);
    ListenForLinks(game.Parts(), instance);
    game.App().Run();
    // Read while the game still exists, since the platform belongs to its world. With no placement
    // nothing is written, and a failed save is reported but does not change the exit code.
    if (const auto placement = game.App().GetWorld().Use<engine::Platform>().Placement()) {
        if (!engine::SaveWindowPlacement(placementFile, *placement)) {
            Console::Error("The window's place could not be kept for the next start.");
        }
    }
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    if (const auto answered = AnswerStandardOption(argc, argv, "vellora", Usage)) {
        return *answered;
    }
    try {
        // The list includes argv[0], the program's own name, as its first entry.
        return Play({argv, argv + argc});
    } catch (const std::exception& error) {
        Console::Error("Vellora cannot run: {}", error.what());
        return EXIT_FAILURE;
    }
}
