#pragma once

#include "engine/widgets/controls/Selectable.h"
#include "journeys/Journey.h"
#include "support/ErrorCapture.h"

#include <memory>
#include <random>
#include <set>
#include <tuple>

namespace vellora::test {

/// A player without a plan: taps, keys, links, resizes, lost focus and server outages at random, from one seed. When
/// the game quits, it starts it again in the same home.
class Monkey {
public:
    Monkey(std::uint64_t seed, const std::filesystem::path& home);
    ~Monkey();

    /// Runs that many more frames of mischief.
    void Play(long long frames);
    /// With the server up and the window whole again, plays soberly until the main menu shows: through the tutorial if
    /// it is under way, and through a new start if the game offers no other way. Fails the test otherwise.
    void ReachMainMenu();

    /// The error lines of every launch so far.
    const std::vector<std::string>& ErrorLines() const { return errors.Lines(); }
    int Launches() const { return launches; }
    /// Every frame of every launch.
    long long Frames() const { return frames; }
    /// Each phase that was current at the start of a frame, as "Machine.Phase".
    const std::set<std::string>& PhasesSeen() const { return phasesSeen; }
    /// Where the game was when it had to be started anew to reach the menu; empty while it never had to.
    const std::vector<std::string>& Restarts() const { return restarts; }

private:
    void Launch();
    void Act();
    void TapSomething();
    void PressSomething();
    void ActivateSomeLink();
    void Resize();
    void StartOutage();
    void EndOutage();
    void SpoilSomeRequests();
    void HoldArrows(const ArrowKeys& keys);
    void PilotTheRace();
    bool IsAtMainMenu();
    bool TryReachMainMenu(double seconds);
    void TakeSoberStep();
    std::string WhereItIs();
    /// Shown, enabled and not covered.
    std::vector<engine::Selectable*> UsableControls();

    bool Chance(double probability) { return std::bernoulli_distribution(probability)(random); }
    int Pick(int count) { return std::uniform_int_distribution(0, count - 1)(random); }

    std::mt19937_64 random;
    std::filesystem::path home;
    ErrorCapture errors;
    TestServer server;
    std::optional<Journey> game;
    int launches = 0;
    long long frames = 0;
    std::set<std::string> phasesSeen;
    std::vector<std::string> restarts;

    /// Frames left of each disturbance; 0 when none is going on.
    int outageFrames = 0;
    int holdFrames = 0;
    int unfocusedFrames = 0;
    int minimisedFrames = 0;
    /// While a race is on, whether the monkey skis it properly for a while.
    int pilotedFrames = 0;
    /// Drawing a racing line takes long, above all under the sanitizers, so the pilot of a race is kept for the next
    /// steps of that same race.
    std::unique_ptr<Autopilot> pilot;
    std::tuple<const SimulationManager*, std::string, int32_t, int32_t, int32_t> pilotFor;
    ArrowKeys held;
    Connection counting;
};

} // namespace vellora::test
