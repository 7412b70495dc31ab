#include "presentation/scenery/CourseScenery.h"

#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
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

#include <future>

namespace vellora {
namespace {

using namespace engine;

/// A course that is mostly ice lies in colder light.
Weather WeatherOf(const Course& course) {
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
    std::vector<Vector3> spectators = BuildFinishArena(parent, kit);
    for (const Vector3 foot : BuildViewingBanks(parent, kit)) {
        spectators.push_back(foot);
    }
    BuildCrowd(parent, spectators);
}

/// The ground comes last, when everything has cast its shadow on it.
Scenery BuildMountain(SceneObject& parent, const Landscape& landscape, std::string_view title) {
    auto surface =
        std::async(std::launch::async, [&] { return std::make_shared<TerrainRenderer::Surface>(landscape); });
    BuildSky(parent, PaintPanorama(landscape.Seed(), landscape.Sun(), HazeColor));
    const Course& course = landscape.GetCourse();
    GroundMaps maps(landscape);
    const PropKit kit(parent.GetWorld(), course, &maps, title);
    const std::vector<CoursePose> chalets = SiteChalets(course);
    Furnish(parent, kit, chalets);
    Scenery scenery{BuildAdvertBoards(parent, kit)};
    PlantFirs(parent, landscape, maps, chalets);
    StrewRocks(parent, landscape, maps, chalets);
    BuildGround(parent, surface.get(), maps);

    SunGlare::Build(parent);
    return scenery;
}

} // namespace

Scenery BuildScenery(SceneObject& root, const Course& course, std::string_view title) {
    World& world = root.GetWorld();
    const Landscape landscape(course);
    Scenery scenery;
    root.Instantiate("Scenery", [&](SceneObject& parent) {
        BuildGroundCollider(parent, course);
        scenery = world.Shared<Renderer>().GetGraphics()
                      ? BuildMountain(parent, landscape, title)
                      : Scenery{BuildAdvertBoards(parent, PropKit(world, course, nullptr))};
        BuildDaylight(parent, landscape.Sun()).SwitchWeather(WeatherOf(course), false);
    });

    return scenery;
}

} // namespace vellora
