/*
 * Checks that parse errors begin with the file name and line, for malformed TOML and for an
 * unknown value alike.
 */
#include "progression/customization/ItemRecord.h"

#include <gmock/gmock.h>

namespace vellora {
namespace {

using namespace testing;

TEST(ItemRecordTest, AnErrorNamesTheFileAndTheLine) {
    const std::string item = "[[item]]\nid = \"a\"\ntype = \"Gloves\"\nname = \"Item: A\"\n";
    const struct {
        std::string Text;
        const char* Says;
    } cases[] = {
        {"[[item]]\nid = \"a\"\ntype = ", "cached.toml:3:8: "},
        {item + "[[item]]\nid = \"b\"\ntype = \"Gloves\"\nrarity = \"Mythic\"\n", "cached.toml:5: There is no rarity"},
    };
    for (const auto& [text, says] : cases) {
        EXPECT_THAT([&] { ItemRecord::Parse(text, "cached.toml"); },
                    ThrowsMessage<std::invalid_argument>(StartsWith(says)))
            << text;
    }
}

} // namespace
} // namespace vellora
