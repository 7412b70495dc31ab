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

/// The painting and surveying of a course's mountain that needs no scene: the sky, the maps of the ground and its
/// surface, and the pictures that the world's mountains share unless it has them. It goes on on helper threads from
/// the moment this is made, so that a scenery can be built from it later without waiting, and the ground's maps are
/// published there once it is built. The course must outlive this.
class MountainWork {
public:
    MountainWork(engine::World& world, const Course& course);
    MountainWork(MountainWork&&) noexcept;
    MountainWork& operator=(MountainWork&&) noexcept;
    /// Waits for the helpers.
    ~MountainWork();

    /// Before the scenery is built, whether all it needs is there; after, whether the maps are published.
    bool IsDone() const;

    struct Parts;

private:
    friend Scenery BuildScenery(engine::SceneObject& root, MountainWork& work, std::string_view title);
    friend void FinishScenery(MountainWork& work);

    std::unique_ptr<Parts> parts;
};

/// Dresses a scene with a course's mountain, as the child "Scenery" of `root`: ground, sky, light, forests and all the
/// race's furniture but the gates. In a world that is never drawn it makes only the light, the ground's collider and
/// the advert boards. Nothing refers to the course afterwards. The arena's title boards carry `title`, or the course's
/// name where that is empty: the menus stand on one course but speak of all.
Scenery BuildScenery(engine::SceneObject& root, const Course& course, std::string_view title = {});
/// The same from work begun earlier on the course, in a world that is drawn; it waits for what is not yet done. The
/// ground is dark until `FinishScenery`, so the scenery should stay inactive until then.
Scenery BuildScenery(engine::SceneObject& root, MountainWork& work, std::string_view title = {});
/// Gives the ground of a scenery built from `work` its maps, and waits for them if need be.
void FinishScenery(MountainWork& work);

/// Each texture that the renderers of a scenery read, once, also where they are inactive.
std::vector<std::shared_ptr<const engine::Texture>> SceneryTextures(const engine::SceneObject& scenery);

} // namespace vellora
