/*
 * Gives an item its localized name, or a fixed English text when none is set.
 */
#include "progression/inventory/ItemDefinition.h"

#include "engine/localization/Localization.h"

namespace vellora {

std::string ItemDefinition::DisplayName(const engine::Localization& localization) const {
    return displayName.IsEmpty() ? "No name" : localization.Get(displayName);
}

} // namespace vellora
