/*
 * Builds a course's mountain in two stages, so that the slow part can run before a scene needs it.
 * MountainWork starts helper threads that paint the sky, the ground's maps and its surface;
 * BuildScenery collects these results and places the objects, which add their shadows to the maps;
 * FinishScenery hands the published maps to the ground. The order is fixed, and one work serves
 * one scenery, since taking a result out of its future empties it. A world without graphics skips
 * the painting.
 */
#include "presentation/scenery/CourseScenery.h"

#include "engine/platform/Threads.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "presentation/scenery/instancing/AutoObjectDistributor.h"
#include "presentation/scenery/look/Daylight.h"
#include "presentation/scenery/nature/Nature.h"
#include "presentation/scenery/props/Buildings.h"
#include "presentation/scenery/props/Crowd.h"
#include "presentation/scenery/props/FinishArena.h"
#include "presentation/scenery/props/Trackside.h"
#include "presentation/scenery/sky/Panorama.h"
#include "presentation/scenery/sky/Sky.h"
#include "presentation/scenery/sky/SunGlare.h"
#include "presentation/scenery/terrain/Ground.h"

#include <algorithm>
#include <chrono>
#include <future>

namespace vellora {

namespace {

// The async policy matters: a deferred task would never report itself ready, and
// MountainWork::IsDone would stay false. An exception from `paint` is kept in the future and
// thrown again by whoever calls get().
template <typename Paint>
auto BeginPainting(Paint paint) {
    return std::async(std::launch::async, [paint] {
        engine::GiveWayToOtherThreads();
        return paint();
    });
}

} // namespace

/// The three parts are painted side by side, each of them on every core as well: one's helpers are busy where
/// another's stall. The painters give way to all else, which may be the frames of a start-up or a loading screen.
struct MountainWork::Parts {
    explicit Parts(const Course& course) : Land(course) {}

    /// Once a scenery is built: the maps, which are published on a helper when all has cast its shadow, and the
    /// ground that is to show them.
    void PublishMaps(std::unique_ptr<GroundMaps> maps, std::vector<engine::Ref<TerrainRenderer>> ground) {
        BuiltMaps = std::move(maps);
        Ground = std::move(ground);
        // Started last, as the helper reads BuiltMaps. It also frees the maps, which are of no use
        // once they are in the property block.
        Published = BeginPainting([this] {
            engine::PropertyBlock published;
            std::move(*BuiltMaps).Publish(published);
            BuiltMaps.reset();
            return published;
        });
    }

    // Declared before the futures because their painters read it from the moment they start.
    // Members are destroyed in reverse order, and the future of an async task waits in its
    // destructor, so the landscape outlives every painter.
    const Landscape Land;
    std::future<engine::Image> Panorama =
        BeginPainting([this] { return PaintPanorama(Land.Seed(), Land.Sun(), HazeColor); });
    std::future<std::unique_ptr<GroundMaps>> Maps =
        BeginPainting([this] { return std::make_unique<GroundMaps>(Land); });
    std::future<std::shared_ptr<TerrainRenderer::Surface>> Surface =
        BeginPainting([this] { return std::make_shared<TerrainRenderer::Surface>(Land); });
    // Stands before Published for the same reason: the publishing helper is waited for before this
    // can be destroyed.
    std::unique_ptr<GroundMaps> BuiltMaps;
    std::vector<engine::Ref<TerrainRenderer>> Ground;
    // Has no shared state until PublishMaps, which is how IsDone tells the two stages apart.
    std::future<engine::PropertyBlock> Published;
};

namespace {

using namespace engine;

/// A course that is mostly ice lies in colder light.
Weather WeatherOf(const Course& course) {
    // Length weighted by ice: 900 of 1000 at an ice of 0.5 make 450, which is above the limit of
    // 400 and gives ICE; 700 make 350 and give SUN.
    float iced = 0;
    for (const CourseSection& section : course.Description.Sections) {
        iced += section.Ice * section.Length;
    }
    return iced > 0.4f * course.Ground.Line().Length() ? Weather::ICE : Weather::SUN;
}

void Furnish(SceneObject& parent, const PropKit& kit, std::span<const CoursePose> chalets) {
    BuildNets(parent, kit);
    BuildCheckpointArches(parent, kit);
    BuildStartHut(parent, kit);
    BuildChalets(parent, kit, chalets);
    // The places in the arena and on the banks are gathered first, so that one crowd fills both.
    std::vector<Vector3> spectators = BuildFinishArena(parent, kit);
    for (const Vector3 foot : BuildViewingBanks(parent, kit)) {
        spectators.push_back(foot);
    }
    BuildCrowd(parent, spectators);
}

/// The ground comes last, and its maps are published when everything has cast its shadow on them.
Scenery BuildMountain(SceneObject& parent, MountainWork::Parts& work, std::string_view title) {
    const Landscape& landscape = work.Land;
    // Each get() waits for its painter if it is still at work.
    BuildSky(parent, work.Panorama.get());
    const Course& course = landscape.GetCourse();
    std::unique_ptr<GroundMaps> maps = work.Maps.get();
    const PropKit kit(parent.GetWorld(), course, maps.get(), title);
    // Chosen once and shared, so that the buildings, the firs and the rocks all go by the same
    // sites.
    const std::vector<CoursePose> chalets = SiteChalets(course);
    Furnish(parent, kit, chalets);
    Scenery scenery{BuildAdvertBoards(parent, kit)};
    PlantFirs(parent, landscape, *maps, chalets);
    StrewRocks(parent, landscape, *maps, chalets);
    // From here on a helper owns the maps, so nothing that draws on them, the kit included, may be
    // used below.
    work.PublishMaps(std::move(maps), BuildGround(parent, work.Surface.get()));

    SunGlare::Build(parent);
    return scenery;
}

} // namespace

// The painters hold the address of the Parts. Keeping these on the heap leaves that address
// unchanged when a MountainWork is moved.
MountainWork::MountainWork(engine::World& world, const Course& course) : parts(std::make_unique<Parts>(course)) {
    PaintGroundAhead(world);
    PaintFirsAhead(world);
    PaintCrowdAhead(world);
}
// The moves and the destructor are defaulted here because std::unique_ptr can delete Parts only
// where the type is complete.
MountainWork::MountainWork(MountainWork&&) noexcept = default;
MountainWork& MountainWork::operator=(MountainWork&&) noexcept = default;
MountainWork::~MountainWork() = default;

bool MountainWork::IsDone() const {
    const auto isDone = [](const auto& future) {
        // A wait of zero only asks for the status and does not block.
        return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    };
    return parts->Published.valid() ? isDone(parts->Published)
                                    : isDone(parts->Panorama) && isDone(parts->Maps) && isDone(parts->Surface);
}

// Needs a scenery already built from `work`, as only that sets Published, and can be called once
// per work, as get() takes the result away.
void FinishScenery(MountainWork& work) {
    SetGroundMaps(work.parts->Ground, work.parts->Published.get());
}

// Textures are compared by pointer and come in the order in which they are first met. The linear
// search is repeated for each texture found.
std::vector<std::shared_ptr<const Texture>> SceneryTextures(const SceneObject& scenery) {
    std::vector<std::shared_ptr<const Texture>> textures;
    const auto add = [&textures](const PropertyBlock* block) {
        // The conditional makes a temporary vector, so moving out of it leaves the block's own
        // textures alone. A null block counts as one without textures.
        for (auto& texture : block ? block->Textures() : std::vector<std::shared_ptr<const Texture>>{}) {
            if (std::ranges::find(textures, texture) == textures.end()) {
                textures.push_back(std::move(texture));
            }
        }
    };
    for (const Renderable* renderable : scenery.GetAllInChildren<Renderable>(Search::IncludeInactive)) {
        add(&renderable->Properties);
        if (const auto* mesh = dynamic_cast<const MeshRenderer*>(renderable)) {
            for (const auto& material : mesh->Materials) {
                add(material.get());
            }
        } else if (const auto* distributor = dynamic_cast<const AutoObjectDistributor*>(renderable)) {
            add(distributor->Material.get());
        }
    }
    return textures;
}

Scenery BuildScenery(SceneObject& root, const Course& course, std::string_view title) {
    // No graphics means that nothing is drawn, so no helper is started and the kit gets no maps to
    // cast shadows on.
    if (!root.GetWorld().Shared<Renderer>().GetGraphics()) {
        Scenery scenery;
        root.Instantiate("Scenery", [&](SceneObject& parent) {
            BuildGroundCollider(parent, course);
            scenery = Scenery{BuildAdvertBoards(parent, PropKit(parent.GetWorld(), course, nullptr))};
            BuildDaylight(parent, SunFor(course.Description)).SwitchWeather(WeatherOf(course), false);
        });
        return scenery;
    }
    // All stages in one go: the call blocks until the maps are published and the ground has them.
    MountainWork work(root.GetWorld(), course);
    Scenery scenery = BuildScenery(root, work, title);
    FinishScenery(work);
    return scenery;
}

Scenery BuildScenery(SceneObject& root, MountainWork& work, std::string_view title) {
    const Landscape& landscape = work.parts->Land;
    const Course& course = landscape.GetCourse();
    Scenery scenery;
    root.Instantiate("Scenery", [&](SceneObject& parent) {
        BuildGroundCollider(parent, course);
        scenery = BuildMountain(parent, *work.parts, title);
        BuildDaylight(parent, landscape.Sun()).SwitchWeather(WeatherOf(course), false);
    });
    return scenery;
}

} // namespace vellora
