#pragma once

#include "engine/assets/Assets.h"
#include "ghost/SkierBodyType.h"
#include "progression/customization/ItemRecord.h"

namespace vellora {

/// Makes each item loadable as an `ItemDefinition` at its id.
void RegisterItems(engine::Assets& assets, const std::vector<ItemRecord>& items,
                   const engine::Assets::Labels& labels = {});

/// Whether every model, trail, picture and clip that the item names can be loaded.
bool HasArtFor(const engine::Assets& assets, const ItemRecord& item);

/// Where the definitions look for the art that their records name.
namespace ItemAddress {

/// An `engine::Template`.
std::string Model(const std::string& model, SkierBodyType bodyType);
/// An `engine::Template`, for one of a trail's attachment points.
std::string Trail(const std::string& itemId, const std::string& attachmentPoint);
/// An `engine::Texture`.
std::string Picture(const std::string& picture);
/// An `engine::AnimationClip`.
std::string Clip(const std::string& clip);

} // namespace ItemAddress

} // namespace vellora
