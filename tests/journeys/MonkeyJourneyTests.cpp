#include "journeys/Monkey.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <regex>

namespace vellora::test {
namespace {

/// What the outside world is to blame for: a server that is down, answers wrongly or breaks off, and a link that
/// names nothing. Any other error line is the game's own fault.
const std::regex OutsideFault(".*(Couldn't connect|could not connect|Could not connect|timed out|Timeout|"
                              "Failure when receiving|Server returned nothing|transfer closed|HTTP|status [0-9]{3}|"
                              "[0-9]{3} \\(|unexpected answer|Unexpected answer|not valid JSON|parse error|"
                              "syntax error|Failed to upload ghost).*");

long long MonkeySetting(const char* name, long long fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoll(value) : fallback;
}

/// The short run of the test suite; scripts/monkey sets VELLORA_MONKEY_SEED, _SEEDS and _FRAMES for long ones.
TEST(Monkey, NoMischiefBreaksTheGameOrKeepsThePlayerFromTheMenu) {
    const auto firstSeed = static_cast<std::uint64_t>(MonkeySetting("VELLORA_MONKEY_SEED", 1));
    const long long seeds = MonkeySetting("VELLORA_MONKEY_SEEDS", 2);
    const long long frames = MonkeySetting("VELLORA_MONKEY_FRAMES", 2500);
    for (std::uint64_t seed = firstSeed; seed < firstSeed + seeds; ++seed) {
        const TemporaryFolder home;
        Monkey monkey(seed, home.Path());
        monkey.Play(frames);
        monkey.ReachMainMenu();
        std::vector<std::string> ours;
        std::copy_if(monkey.ErrorLines().begin(), monkey.ErrorLines().end(), std::back_inserter(ours),
                     [](const std::string& line) { return !std::regex_match(line, OutsideFault); });
        EXPECT_THAT(ours, testing::IsEmpty()) << "seed " << seed;
        std::printf(
            "monkey seed %llu: %lld frames, %d launches, %zu error lines, %zu new starts to reach the menu%s%s\n",
            static_cast<unsigned long long>(seed), monkey.Frames(), monkey.Launches(), monkey.ErrorLines().size(),
            monkey.Restarts().size(), monkey.Restarts().empty() ? "" : " from ",
            monkey.Restarts().empty() ? "" : monkey.Restarts().front().c_str());
        std::printf("  phases seen: %s\n", testing::PrintToString(monkey.PhasesSeen()).c_str());
        for (const std::string& line : monkey.ErrorLines()) {
            std::printf("  error: %s\n", line.c_str());
        }
        std::fflush(stdout);
    }
}

} // namespace
} // namespace vellora::test
