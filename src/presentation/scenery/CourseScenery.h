#pragma once

#include "engine/render/meshes/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace vellora {

struct Course;

/// What a scene wires to its scenery.
struct Scenery {
    /// The face of each advert board, alone on its object, in the order of `Course::Adverts`. It shows the texture
    /// "_BaseMap", about 3.6 times as wide as high.
    std::vector<engine::Ref<engine::MeshRenderer>> AdvertBoards;
};

/// Dresses a scene with a course's mountain, as the child "Scenery" of `root`: ground, sky, light, forests and all the
/// race's furniture but the gates. In a world that is never drawn it makes only the light, the ground's collider and
/// the advert boards. Nothing refers to the course afterwards. The arena's title boards carry `title`, or the course's
/// name where that is empty: the menus stand on one course but speak of all.
Scenery BuildScenery(engine::SceneObject& root, const Course& course, std::string_view title = {});

} // namespace vellora
