#include "base/Bytes.h"
#include "base/Files.h"
#include "framework/tracks/TrackAssets.h"
#include "framework/tracks/course/Course.h"
#include "presentation/scenery/Viewpoints.h"
#include "presentation/scenery/terrain/AdaptiveTerrain.h"
#include "presentation/scenery/terrain/Landscape.h"
#include "support/TestFolders.h"

#include <benchmark/benchmark.h>

namespace vellora {
namespace {

/// The terrain's triangles for the racer's view, once a frame, at each step of a whole course as the racer sees it on
/// "High" at 1280 x 720. The frame benchmark's own work holds this.
void TerrainTriangulation(benchmark::State& state) {
    const std::filesystem::path file = test::InstalledDataFolder() / "content" / CourseLocation("Firwood");
    const Course course(ReadCourseDescription(AsText(ReadFile(file).value()), file.string()));
    const Landscape landscape(course);
    const AdaptiveTerrain terrain(landscape);
    std::vector<engine::View> views;
    for (float distance = 0; distance < course.Ground.Line().Length(); distance += 1.0f) {
        const engine::CameraShot shot = ChaseShot(course, distance);
        views.emplace_back(shot.Position, shot.Rotation,
                           engine::View::Perspective(shot.FieldOfView, 16.0f / 9.0f, 0.3f, 30000.0f));
    }
    TerrainMesh mesh;
    std::size_t next = 0;
    for (auto _ : state) {
        terrain.Triangulate(views[next], 0.005f, mesh);
        benchmark::DoNotOptimize(mesh);
        next = (next + 1) % views.size();
    }
    state.counters["vertices"] = static_cast<double>(mesh.Vertices.size());
}
BENCHMARK(TerrainTriangulation)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace vellora
