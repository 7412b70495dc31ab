#pragma once

#include "engine/animation/AnimatorController.h"
#include "ghost/SkierBodyType.h"
#include "presentation/skier/figure/ClipLibrary.h"
#include "presentation/skier/models/Body.h"
#include "progression/customization/DefaultPlayerLoadout.h"

namespace vellora {

namespace engine {
class World;
} // namespace engine

/// What all skiers have in common: the two builds, the clips and their controllers.
struct SkierKit {
    /// Made on first use. Throws unless `RegisterSkierAssets` was called for the world.
    static std::shared_ptr<const SkierKit> Of(engine::World& world);

    explicit SkierKit(const std::filesystem::path& contentFolder);

    const Body& BodyOf(SkierBodyType type) const { return type == SkierBodyType::Female ? Female : Male; }

    Body Male;
    Body Female;
    ClipLibrary Clips;
    engine::SharedController RaceController;
    engine::SharedController FinishController;
    engine::SharedController MenuController;
    DefaultPlayerLoadout Defaults;
};

/// Puts the items, their models, pictures and clips, and the kit into the world's `Assets`. Nothing is generated until
/// it is loaded.
void RegisterSkierAssets(engine::World& world, const std::filesystem::path& contentFolder);

} // namespace vellora
