/*
 * Parses each input as an item file and accepts two outcomes: it reads, or it throws
 * std::invalid_argument with a message that starts with the file name.
 */
#include "Fuzzer.h"
#include "progression/customization/ItemRecord.h"

namespace vellora::fuzz {

// The first item fills in many keys, with one color of six digits and one of eight. The second has
// few keys and refers to the first by id, so mutations can also break that link.
std::vector<Bytes> Seeds() {
    const std::string text = "[[item]]\n"
                             "id = \"0b6f3c52-8e1d-4f7a-9c2e-5d4a7b1e9f30\"\n"
                             "type = \"Gloves\"\n"
                             "name = \"Item: Gloves Grip\"\n"
                             "rarity = \"Rare\"\n"
                             "freeForAll = true\n"
                             "models = [\"gloves/grip\"]\n"
                             "colors = [\"#2a7f3b\", \"#f4f6fa80\"]\n"
                             "[[item]]\n"
                             "id = \"variant\"\n"
                             "variantOf = \"0b6f3c52-8e1d-4f7a-9c2e-5d4a7b1e9f30\"\n"
                             "type = \"Gloves\"\n"
                             "name = \"Item: Gloves Grip\"\n";
    return {Bytes(text.begin(), text.end())};
}

/// A cached item file that is wrong throws the one documented error, which names the file.
void Run(ByteView input) {
    try {
        // The result is dropped: only the way in which parsing ends matters.
        ItemRecord::Parse(AsText(input), "items/cached.toml");
    } catch (const std::invalid_argument& error) {
        Require(std::string_view(error.what()).starts_with("items/cached.toml"), "the error names the file");
    }
}

} // namespace vellora::fuzz
