#include "autopilot/Autopilot.h"
#include "base/Bytes.h"
#include "base/Files.h"
#include "framework/tracks/RaceTracks.h"
#include "framework/tracks/TrackAssets.h"
#include "framework/tracks/course/Course.h"
#include "support/TestFolders.h"

#include <benchmark/benchmark.h>

namespace vellora {
namespace {

/// The longest course.
constexpr const char* TrackName = "Sovereign";

/// From the disk to a collision world that is ready to race in, with each file checked against its version.
void CoursePhysicsLoad(benchmark::State& state) {
    for (auto _ : state) {
        LoadedTrack track = LoadShippedTrack(test::InstalledDataFolder() / "content", TrackName);
        benchmark::DoNotOptimize(track);
    }
}
BENCHMARK(CoursePhysicsLoad)->Unit(benchmark::kMillisecond);

void CourseGeometry(benchmark::State& state) {
    const std::filesystem::path file = test::InstalledDataFolder() / "content" / CourseLocation(TrackName);
    for (auto _ : state) {
        Course course(ReadCourseDescription(AsText(ReadFile(file).value()), file.string()));
        benchmark::DoNotOptimize(course);
    }
}
BENCHMARK(CourseGeometry)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vellora
