#include "Fuzzer.h"
#include "framework/config/GameConfig.h"
#include "framework/config/TomlConfig.h"

namespace vellora::fuzz {
namespace {

struct Range {
    const char* Id;
    float Min, Max;
};

/// Some numbers that reach the simulation, with the ranges that GameConfig declares for them.
constexpr Range Ranges[] = {{"hitFlagSpeedMultiplier", 0, 0.99999f},
                            {"shownPillarsCount", 0, 2147483648.0f},
                            {"respawnSpeedFactor", 0, 10},
                            {"flagCenterOffset", -1, 1},
                            {"playerWidth", 0, 3000},
                            {"MinimumRewindTimeSeconds", 0, 30}};

} // namespace

std::vector<Bytes> Seeds() {
    const std::string text = "# Mine\nsupportAddress = \"help@example.org\"\nplayerWidth = 5000\n"
                             "shouldUseGhosts = false\nminimumrewindtimeseconds = 2.5\nlist = [1]\n"
                             "inline = { a = 1 }\nflagCenterOffset = -1e300\n[table]\nshouldUseGhosts = true\n";
    return {Bytes(text.begin(), text.end())};
}

/// Whatever a layer holds, each number stays in its range and converts soundly, and nothing throws.
void Run(ByteView input) {
    CoreConfig core;
    GameConfig config(&core);
    TomlConfig::OverrideConfigWithToml(config, AsText(input), "config.toml");
    for (const auto& [id, min, max] : Ranges) {
        const Korvel::Config::Number& number = *config.FindNumber(id);
        Require(number.Value() >= min && number.Value() <= max, "a number stays in its range");
        static_cast<void>(number.IntValue());
        static_cast<void>(number.FixedValue());
    }
}

} // namespace vellora::fuzz
