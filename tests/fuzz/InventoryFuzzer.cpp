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
    state.Items.back()->VariantOf = state.Items.front()->Id();
    const std::string text = state.Serialize();
    return {Bytes(text.begin(), text.end())};
}

void Run(ByteView input) {
    const InventoryState state = InventoryState::Parse(AsText(input));
    const std::string text = state.Serialize();
    Require(InventoryState::Parse(text).Serialize() == text, "the cache reads back equal");
    InventoryCollection collection;
    for (const auto& item : state.Items) {
        collection.Add(item);
    }
    collection.Sort();
    collection.CalculateCustomizationVariants();
}

} // namespace vellora::fuzz
