#pragma once

#include "engine/widgets/controls/Button.h"
#include "ghost/InventoryItemType.h"
#include "ui/common/kit/Parent.h"

namespace vellora {

/// A tile with a `CustomizationCategoryButton`.
engine::Button& CategoryTile(Parent parent, std::string name, InventoryItemType type);

/// Templates for a `CustomizationItemButton`, a `CustomizationItemVariantButton` and a `PurchaseListItem`.
void BuildItemTile(engine::SceneObject& root);
void BuildVariantTile(engine::SceneObject& root);
void BuildPurchaseRow(engine::SceneObject& root);

} // namespace vellora
