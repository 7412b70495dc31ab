#include "framework/util/Memory.h"
#include "journeys/Journey.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace vellora {
namespace {

using namespace Phases;
using engine::Key;

/// The memory once a step has come to rest.
struct Sample {
    int Cycle;
    std::string Step;
    /// The process's resident memory, and the part of the heap in use, in MiB.
    double Resident;
    double Heap;
};

double MiB(std::size_t bytes) {
    return static_cast<double>(bytes) / (1024 * 1024);
}

double HeapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return MiB(heap.uordblks + heap.hblkhd);
}

/// A player's hour: every screen of the menus, three races left early and two finished, each on another course.
class Session {
public:
    explicit Session(test::Journey& game) : game(game), application(game.GetWorld().Use<engine::Application>()) {}

    void PlayHour(int cycle) {
        this->cycle = cycle;
        game.ReachMainMenu();
        BrowseMenus();
        LeaveAtTheStart("Firwood");
        Finish("Glasswall");
        LeaveMidway("Larchmeadow");
        Finish("Ravenleap");
        LeaveMidway("Sovereign");
    }

    const std::vector<Sample>& Samples() const { return samples; }

private:
    void Record(std::string step) {
        game.Wait(1);
        const Sample& sample = samples.emplace_back(cycle, std::move(step),
                                                    static_cast<double>(Memory::GetTotalMemoryInMb()), HeapInUse());
        std::fprintf(stderr, "%5d  %-24s %12.0f %9.1f\n", sample.Cycle, sample.Step.c_str(), sample.Resident,
                     sample.Heap);
    }

    void Open(std::string_view button, GamePhase phase) {
        game.Tap(button);
        game.WaitForPhase(phase);
        game.Wait(1);
    }

    void Back(GamePhase phase) {
        game.PressKey(Key::Escape);
        game.WaitForPhase(phase);
    }

    void BrowseMenus() {
        Open("MainMenu/Outfit", MainMenu::Customization);
        for (const char* category : {"Suit", "Helmet", "Skis", "Trail"}) {
            game.Tap(std::string("Categories/") + category);
            game.Wait(1);
            game.PressKey(Key::Escape);
            game.Wait(0.3);
        }
        Back(MainMenu::Main);
        Record("outfit");

        Open("MainMenu/SkiPass", MainMenu::SkiPass);
        Back(MainMenu::Main);
        Record("ski pass");
        Open("MainMenu/Challenges", MainMenu::Challenges);
        Back(MainMenu::Main);
        Record("challenges");

        Open("MainMenu/Settings", Settings::Open);
        for (const char* tab : {"Controls", "Visuals", "Notifications", "General"}) {
            game.Tap(tab);
            game.Wait(0.5);
        }
        Back(Settings::Idle);
        Open("MainMenu/News", Popup::News);
        game.Tap("Newsfeed/Close");
        game.WaitForPhase(Popup::Idle);
        Record("settings, news");
    }

    /// Through the carousel and a course's leaderboard to the screen before the race, and there past the opponents.
    void Choose(std::string_view course) {
        game.SelectTrack(course);
        game.Tap("TrackSelection/Leaderboard");
        game.Wait(1);
        game.Tap("TrackSelection/Leaderboard");
        game.EnterTrack(course, test::Opponent::Offered);
        for (int opponent = 0; opponent < 3; ++opponent) {
            game.Tap("Opponent/Next");
            game.Wait(0.5);
        }
    }

    void LeaveAtTheStart(std::string_view course) {
        Choose(course);
        Record("pre-race of " + std::string(course));
        Back(MainMenu::TrackSelection);
        Back(MainMenu::Main);
        Unloaded("left at the start");
    }

    void LeaveMidway(std::string_view course) {
        Choose(course);
        game.StartRace();
        game.SkiFor(300);
        Record("race on " + std::string(course));
        game.PressKey(Key::Escape);
        game.WaitForPhase(Race::RacePaused);
        game.Tap("Pause/Quit");
        game.WaitForPhase(MainMenu::Main);
        Unloaded("left midway");
    }

    /// The race's own frames are not drawn but for its start and end, as in `TwentyRaces`.
    void Finish(std::string_view course) {
        game.EnterTrack(course, test::Opponent::Offered);
        game.StartRace();
        application.SetDrawsEveryFrame(false);
        benchmark::DoNotOptimize(game.Screenshot());
        game.SkiToFinish();
        game.WaitForPhase(Race::RaceFinished);
        application.SetDrawsEveryFrame(true);
        Record("finished " + std::string(course));
        game.ReadResults();
        game.Tap("Next/Menu");
        game.WaitForPhase(MainMenu::Main);
        Unloaded("results read");
    }

    void Unloaded(std::string step) {
        game.WaitUntil([] { return !SimulationManager::Instance(); }, "the unload of the track");
        Record(std::move(step));
    }

    test::Journey& game;
    engine::Application& application;
    std::vector<Sample> samples;
    int cycle = 0;
};

/// The most, in MiB, by which a step of a later hour left more resident than the same step of the second hour: the
/// first hour is the warm-up (its menus come before any course was loaded, and each step's level lies 20 to 80 MiB
/// below the second hour's). Each hour plays the same steps in the same order; an hour's highest is a loaded
/// course's, under which the level left after each unload could climb unseen. 0 with fewer than three hours.
double Growth(const std::vector<Sample>& samples) {
    const auto steps = static_cast<std::size_t>(
        std::ranges::count_if(samples, [](const Sample& sample) { return sample.Cycle == 1; }));
    double growth = 0;
    for (std::size_t index = 2 * steps; index < samples.size(); ++index) {
        growth = std::max(growth, samples[index].Resident - samples[steps + index % steps].Resident);
    }
    return growth;
}

/// Four hours of play, each one as `Session` plays it, with every frame drawn but those in the middle of a finished
/// race. Each step's memory goes to the error stream as it is measured. "hourN_MiB" is the most that a step of hour N
/// left resident, and "growth_MiB" the most by which a step of a later hour exceeds the same step of the second.
void HourOfPlay(benchmark::State& state) {
    constexpr int Hours = 4;
    const test::TemporaryFolder home;
    test::Journey game(home.Path(), {.Drawing = true});
    game.GetWorld().Use<engine::Application>().SetDrawsEveryFrame(true);
    game.WaitForStartup();
    Session session(game);
    std::fprintf(stderr, "%5s  %-24s %12s %9s\n", "hour", "step", "resident MiB", "heap MiB");
    for (auto _ : state) {
        for (int hour = 1; hour <= Hours; ++hour) {
            session.PlayHour(hour);
        }
    }
    std::vector<double> highest(Hours, 0.0);
    for (const Sample& sample : session.Samples()) {
        highest[sample.Cycle - 1] = std::max(highest[sample.Cycle - 1], sample.Resident);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["growth_MiB"] = Growth(session.Samples());
    state.counters["peak_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024;
    for (int hour = 1; hour <= Hours; ++hour) {
        state.counters["hour" + std::to_string(hour) + "_MiB"] = highest[hour - 1];
    }
}

BENCHMARK(HourOfPlay)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime()->MeasureProcessCPUTime();

} // namespace
} // namespace vellora
