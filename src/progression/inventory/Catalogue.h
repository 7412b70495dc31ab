#pragma once

#include "progression/inventory/InventoryItem.h"

namespace vellora {

struct CatalogResult;
struct InventoryResult;

/// The back end's catalogue as one player sees it.
struct Catalogue {
    /// An entry with malformed custom data is logged and left out.
    static Catalogue Read(const CatalogResult& catalog, const InventoryResult& inventory);

    InventoryItems Items;
    std::vector<SkiPassItem> SkiPasses;
};

} // namespace vellora
