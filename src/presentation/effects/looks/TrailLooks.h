#pragma once

#include "engine/scene/SceneObject.h"

namespace vellora {

struct ItemRecord;

/// What a trail item puts on one of the rig's mounts: on "Ground" its spray and its broad band, and on any other the
/// track of that ski. Throws for an effect that does not exist.
engine::Template TrailTemplate(const ItemRecord& item, std::string_view mount);

} // namespace vellora
