/*
 * Tests the generated list of config keys by a round trip: write the reference, change every
 * variable, uncomment the keys, read the text back as TOML and expect the defaults again. Without
 * the change in between, a key that is missing or skipped would go unnoticed. A second test
 * compares whole entries with their exact text.
 */
#include "framework/config/GameConfig.h"
#include "framework/config/KeysReference.h"
#include "framework/config/TomlConfig.h"
#include "support/ErrorCapture.h"

#include <gmock/gmock.h>

#include <sstream>

namespace vellora {
namespace {

using namespace testing;
using Korvel::Config::Number;
using Korvel::Config::String;

/// Values that are hard to write as TOML.
struct OddConfig : Korvel::Config::Root {
    explicit OddConfig(Root* previous) : Root(previous) {}
    Number Tenth{*this, "tenth", 0.1f, -1e20f, 1e20f, "Not a binary fraction"};
    Number Negative{*this, "negative", -1.5f, -2, 2};
    String Quoting{*this, "quoting", "a \"b\" \\c\nd\t", "Quotes, a backslash and control characters"};
};

// Covers a chain of exactly two roots, the older one first. The root given must have a previous
// one, because callers use both pointers unchecked.
std::vector<const Korvel::Config::Root*> RootsOf(const Korvel::Config::Root& root) {
    return {root.Previous(), &root};
}

/// Every variable away from its default, set by name.
void ChangeAll(Korvel::Config::Root& config) {
    for (const Korvel::Config::Root* root : RootsOf(config)) {
        for (const auto& variable : root->Variables()) {
            if (const auto* number = std::get_if<const Number*>(&variable)) {
                const Number& each = **number;
                // The maximum serves unless it is already the default; then the minimum does, so a
                // range needs two different ends.
                config.Set(each.Id, each.DefaultValue() == each.MaxValue() ? each.MinValue() : each.MaxValue());
            } else {
                config.Set(std::get<const String*>(variable)->Id, std::string_view("changed"));
            }
        }
    }
}

/// The reference with the "#" taken from each line that holds a key.
std::string Uncommented(const std::string& reference) {
    std::istringstream lines(reference);
    std::string toml;
    for (std::string line; std::getline(lines, line);) {
        // A key line has no space after its "#", as in "#playerWidth = 400"; descriptions and
        // ranges start with "# " and stay comments.
        const bool isKey = line.starts_with('#') && !line.starts_with("# ");
        toml += (isKey ? line.substr(1) : line) + '\n';
    }
    return toml;
}

template <typename Config>
void ExpectEveryKeyToReadBackAsItsDefault(Config& config) {
    const test::ErrorCapture errors;
    // Written before the change, so that it cannot show changed values.
    const std::string reference = WriteKeysReference(config);
    ChangeAll(config);
    TomlConfig::OverrideConfigWithToml(config, Uncommented(reference), "config.toml");
    EXPECT_THAT(errors.Lines(), IsEmpty());
    for (const Korvel::Config::Root* root : RootsOf(config)) {
        for (const auto& variable : root->Variables()) {
            std::visit(
                [&reference](const auto* each) {
                    EXPECT_EQ(each->Value(), each->DefaultValue()) << each->Id;
                    // The line break in front proves that the "#" starts its line.
                    EXPECT_THAT(reference, HasSubstr("\n#" + each->Id + " = ")) << each->Id;
                },
                variable);
        }
    }
    std::istringstream lines(reference);
    for (std::string line; std::getline(lines, line);) {
        EXPECT_LE(line.size(), 120u) << line;
    }
}

TEST(KeysReference, ListsEveryKeyWithADefaultThatReadsBackAsItIs) {
    CoreConfig core;
    GameConfig game(&core);
    ExpectEveryKeyToReadBackAsItsDefault(game);
    CoreConfig otherCore;
    OddConfig odd(&otherCore);
    ExpectEveryKeyToReadBackAsItsDefault(odd);
}

TEST(KeysReference, GivesEachKeyItsDescriptionAndRange) {
    CoreConfig core;
    const GameConfig game(&core);
    const std::string reference = WriteKeysReference(game);
    EXPECT_THAT(reference, StartsWith("\n# Set to != 0 to engage limiting the framerate"));
    // An entry is a blank line, the description, the range and the key. The range is missing for
    // strings, the description where a variable has none, and a wrapped description repeats the "#
    // " on its next line.
    for (const char* entry : {
             "\n# The player width (in millimeters) used for flag hit calculations.\n# From 0 to 3000.\n#playerWidth = "
             "400\n",
             "\n# The factor which the player gets slowed down when hitting a gate\n# From 0 to 0.99999.\n"
             "#hitFlagSpeedMultiplier = 0.5\n",
             "\n# Number Gate pillars that are shown.\n# From 0 to 2147483648.\n#shownPillarsCount = 2\n",
             "inwards\n# (negative).\n# From -1 to 1.\n#flagCenterOffset = 0\n",
             "\n# From 0 to 1.\n#disableSslCertificateCheck = 0\n",
             "\n# Initialization parameter for Adjust SDK\n#adjustEnvironment = \"sandbox\"\n",
         }) {
        EXPECT_THAT(reference, HasSubstr(entry));
    }
}

} // namespace
} // namespace vellora
