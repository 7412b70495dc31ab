// Writes the configuration file that is installed: the game's own settings, then every key that a configuration file
// can set, with its default, range and description, from the declarations that the game reads.

#include "base/Console.h"
#include "base/Files.h"
#include "base/StandardOptions.h"
#include "framework/config/GameConfig.h"
#include "framework/config/KeysReference.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

using namespace vellora;

constexpr const char* Usage = R"(usage: vellora-keys SETTINGS.toml OUTPUT.toml
Writes SETTINGS.toml followed by every configuration key, with its default, range and description, as OUTPUT.toml.
--help and --version show this and the version.
)";

constexpr std::string_view Heading = R"(
# Every key that a configuration file can set, with its default, range and description. Remove the "#" before a key
# to set it here, or better in the user's vlr/config.toml. A ghost replays only under the race rules that it was run
# under, so changing those leaves the ghosts of other rules aside.
)";

} // namespace

int main(int argc, char** argv) {
    if (const auto answered = AnswerStandardOption(argc, argv, "vellora-keys", Usage)) {
        return *answered;
    }
    if (argc != 3) {
        std::fputs(Usage, stderr);
        return 2;
    }
    std::ifstream settings(argv[1]);
    std::ostringstream text;
    text << settings.rdbuf();
    if (!settings) {
        Console::Error("vellora-keys: {} cannot be read.", argv[1]);
        return 1;
    }
    CoreConfig core;
    const GameConfig config(&core);
    if (WriteFileAtomically(argv[2], text.str() + std::string(Heading) + WriteKeysReference(config))) {
        Console::Error("vellora-keys: {} cannot be written.", argv[2]);
        return 1;
    }
    return 0;
}
