#pragma once

#include "engine/scene/SceneObject.h"

#include <memory>

namespace vellora {

struct Course;
class SkierAssembler;
class SkierMenuAnimator;

/// What the menus stand before: the player's skier on a mountain. It is shown whenever no track is.
struct MenuStage {
    /// Where the skier stands, who faces its +Z. A screen that wants a view of its own puts a `VirtualCamera` below it
    /// for its phases, with a priority above the default.
    engine::SceneObject& Spot;
    SkierAssembler& Skier;
    SkierMenuAnimator& Animator;
};

/// Call it from a template. The course's mountain is built again each time the menus return from a track.
MenuStage BuildMenuStage(engine::SceneObject& parent, std::shared_ptr<const Course> course);

/// False while the menus' first mountain is still being painted or has yet to be drawn; true where there are no menus.
bool IsMenuStageSet(const engine::World& world);

} // namespace vellora
