#include "engine/render/Renderer.h"
#include "framework/util/Memory.h"
#include "journeys/Journey.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <numeric>
#include <utility>

namespace vellora {
namespace {

using Stopwatch = std::chrono::steady_clock;

double MillisecondsSince(Stopwatch::time_point start) {
    return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

double Mean(const std::vector<double>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

/// A whole race of the autopilot against a ghost at 1280 x 720, uncapped. Each picture is finished when the game shows
/// it, as a window's swap waits for it: after the next frame's update and preparation, just before its cameras draw.
/// "own_ms" is the main thread's time in a frame outside the driver: the update and the preparation of the draws.
/// "update_ms" runs from the end of a frame's draws until the next one comes to finish the picture: its update and its
/// preparation.
void RaceFrames(benchmark::State& state, const char* trackName, engine::QualityLevel quality) {
    const test::TemporaryFolder home;
    test::Journey game(home.Path(), {.Drawing = true});
    auto& renderer = game.GetWorld().Use<engine::Renderer>();
    game.EnterTrack(trackName, test::Opponent::Offered);
    renderer.Quality = quality;
    game.GetWorld().Use<engine::Application>().SetDrawsEveryFrame(true);
    game.StartRace();
    if (!game.Host().IsGhostAvailable()) {
        state.SkipWithError("no ghost is racing");
        return;
    }

    std::vector<double> frames, updates, own, triangles, draws;
    // A frame runs from the moment that the picture before it is finished.
    Stopwatch::time_point start, drawn;
    double waited = 0;
    engine::DrawStatistics statistics;
    const Connection prepared = renderer.Prepared.Subscribe([&](engine::Graphics& graphics) {
        const bool isFirst = start == Stopwatch::time_point();
        if (!isFirst) {
            updates.push_back(MillisecondsSince(drawn));
        }
        const Stopwatch::time_point finishing = Stopwatch::now();
        graphics.Finish();
        const double previousWait = std::exchange(waited, MillisecondsSince(finishing));
        if (!isFirst) {
            frames.push_back(MillisecondsSince(start));
            // The driver's time in the frame began with the wait for the picture before it.
            own.push_back(frames.back() - statistics.DriverMilliseconds + previousWait - waited);
            triangles.push_back(statistics.Triangles);
            draws.push_back(statistics.Draws);
        }
        start = Stopwatch::now();
    });
    const Connection drawing = game.GetWorld().Drawing.Subscribe([&] {
        statistics = renderer.GetGraphics()->Statistics();
        drawn = Stopwatch::now();
    });
    for (auto _ : state) {
        game.SkiToFinish();
    }

    std::sort(frames.begin(), frames.end());
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters = {{"fps", 1000 / Mean(frames)},
                      {"p99_ms", frames[frames.size() * 99 / 100]},
                      {"update_ms", Mean(updates)},
                      {"own_ms", Mean(own)},
                      {"triangles", Mean(triangles)},
                      {"draws", Mean(draws)},
                      {"frames", static_cast<double>(frames.size())},
                      {"peak_MiB", static_cast<double>(usage.ru_maxrss) / 1024}};
}

/// From asking for a track until its first frame is drawn. The menus have been drawn before, as a player sees them, so
/// the renderer has made its first mountain's shaders and mipmaps already.
void CourseLoad(benchmark::State& state) {
    const test::TemporaryFolder home;
    test::Journey game(home.Path(), {.Drawing = true});
    game.WaitForStartup();
    benchmark::DoNotOptimize(game.Screenshot());
    for (auto _ : state) {
        game.EnterTrack("Sovereign");
        benchmark::DoNotOptimize(game.Screenshot());
    }
}

/// Twenty races of the autopilot, each on the next course, through the menus. Every frame is drawn, as in the game,
/// but those of the race itself, which draws only its start and end: what a race's frames cost is `RaceFrames`'s to
/// show. The memory in use after the first and the last, and at its peak.
void TwentyRaces(benchmark::State& state) {
    constexpr const char* Courses[] = {"Firwood", "Glasswall", "Larchmeadow", "Ravenleap", "Sovereign"};
    const test::TemporaryFolder home;
    test::Journey game(home.Path(), {.Drawing = true});
    auto& application = game.GetWorld().Use<engine::Application>();
    application.SetDrawsEveryFrame(true);
    game.WaitForStartup();
    std::vector<double> resident;
    for (auto _ : state) {
        for (int race = 0; race < 20; ++race) {
            game.EnterTrack(Courses[race % std::size(Courses)], test::Opponent::Offered);
            game.StartRace();
            application.SetDrawsEveryFrame(false);
            benchmark::DoNotOptimize(game.Screenshot());
            game.SkiToFinish();
            game.WaitForPhase(Phases::Race::RaceFinished);
            benchmark::DoNotOptimize(game.Screenshot());
            application.SetDrawsEveryFrame(true);
            game.PressKey(engine::Key::R);
            game.WaitForPhase(Phases::Race::PreRace);
            resident.push_back(static_cast<double>(Memory::GetTotalMemoryInMb()));
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters = {{"first_MiB", resident.front()},
                      {"last_MiB", resident.back()},
                      {"peak_MiB", static_cast<double>(usage.ru_maxrss) / 1024}};
}

void Once(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
}

// The forest course fills the most pixels.
BENCHMARK_CAPTURE(RaceFrames, High, "Firwood", engine::QualityLevel::High)->Apply(Once);
BENCHMARK_CAPTURE(RaceFrames, Low, "Firwood", engine::QualityLevel::Low)->Apply(Once);
BENCHMARK(CourseLoad)->Apply(Once);
BENCHMARK(TwentyRaces)->Apply(Once);

} // namespace
} // namespace vellora
