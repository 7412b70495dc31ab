/*
 * Parses each input as the inventory cache, checks that it can be written and read again, and then
 * runs the items through the collection as the next user of the data.
 */
#include "Fuzzer.h"
#include "progression/inventory/InventoryCollection.h"
#include "progression/inventory/InventoryStorage.h"

namespace vellora::fuzz {

std::vector<Bytes> Seeds() {
    const InventoryState state{100,
                               {std::make_shared<InventoryItem>("a", InventoryItemType::Helmet),
                                std::make_shared<InventoryItem>("b", InventoryItemType::Helmet)},
                               {{"season", true, 499, 500}},
                               {{"claim", 50, ""}}};
    // Makes b a variant of a, so that the seed holds a link between items.
    state.Items.back()->VariantOf = state.Items.front()->Id();
    const std::string text = state.Serialize();
    return {Bytes(text.begin(), text.end())};
}

void Run(ByteView input) {
    const std::optional<InventoryState> read = InventoryState::Parse(AsText(input));
    if (!read) {
        return;
    }
    const InventoryState& state = *read;
    const std::string text = state.Serialize();
    const std::optional<InventoryState> again = InventoryState::Parse(text);
    // Compares the written texts, so the items behind the shared pointers count by content and not
    // by address.
    Require(again && again->Serialize() == text, "the cache reads back equal");
    InventoryCollection collection;
    for (const auto& item : state.Items) {
        collection.Add(item);
    }
    collection.Sort();
    // The items come from mutated text, so their links may point nowhere as far as Parse lets them
    // through. Neither step may throw.
    collection.CalculateCustomizationVariants();
}

} // namespace vellora::fuzz
