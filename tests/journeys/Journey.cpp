#include "journeys/Journey.h"

#include "base/Files.h"
#include "framework/config/TomlConfig.h"
#include "framework/startup/Startup.h"
#include "race/flow/SceneLoader.h"

namespace vellora::test {
namespace {

using namespace Phases;

/// No course takes this long.
constexpr double LongestRaceSeconds = 300;

engine::ApplicationSetup SetUpHome(const std::filesystem::path& home, const JourneyOptions& options) {
    engine::ApplicationSetup setup = VirtualSetup(home, options.Screen, options.Drawing);
    if (options.Listening) {
        setup.Speakers = engine::AudioDevice::OpenLoopback();
    }
    if (!options.InstalledData.empty()) {
        setup.Locations.InstalledData = options.InstalledData;
    }
    if (const auto error = WriteFileAtomically(TomlConfig::GetUserConfigPath(setup.Locations), options.Config)) {
        throw std::system_error(error);
    }
    return setup;
}

} // namespace

LaunchedGame::LaunchedGame(const std::filesystem::path& home, const JourneyOptions& options)
    : OwnServer(options.Server ? nullptr : std::make_unique<TestServer>()),
      Server(options.Server ? *options.Server : *OwnServer),
      Program(SetUpHome(home, options), {"vellora", "-services", Server.Url(), options.Link}),
      Pacing(Server.Pace(Program.App().GetWorld())) {}

Journey::Journey(const std::filesystem::path& home, const JourneyOptions& options)
    : LaunchedGame(home, options), Driver(Program.App()) {}

SimulationManager& Journey::Host() const {
    return SimulationManager::Instance() ? *SimulationManager::Instance() : throw DriverError("No track is loaded");
}

void Journey::WaitForPhase(GamePhase phase, double timeoutSeconds) {
    const GamePhases& machine = *Root().GetGamePhasesFor(phase.MetaPhase);
    WaitUntil([&] { return machine.CurrentPhase() == phase && !machine.IsInTransition(); },
              std::string(phase.MetaPhase.Name) + "." + std::string(phase.Name), timeoutSeconds);
}

void Journey::WaitForStartup() {
    const GamePhases& menu = *Root().GetGamePhasesFor(MainMenu::Meta);
    WaitUntil([&] { return Root().Startup->IsComplete() && !menu.IsInTransition(); }, "start-up", 60);
}

void Journey::LoadTrack(std::string_view trackName) {
    const TrackIdentifier* track = GetWorld().Use<TrackList>().FindIdentifierForTrackName(trackName);
    if (!track) {
        throw DriverError("There is no track named " + std::string(trackName));
    }
    Root().SetGamePhase(MainMenu::Loading);
    WaitForPhase(MainMenu::Loading);
    Root().SceneLoader->LoadTrackAsync(*track);
    WaitUntil([&] { return !Root().SceneLoader->LoadProgress(); }, "the track's scene");
    Root().SetGamePhase(MainMenu::Ingame);
}

void Journey::EnterTrack(std::string_view trackName) {
    WaitForStartup();
    if (Root().IsCurrentPhase(Popup::InterruptedRace)) {
        PressKey(engine::Key::Enter);
        WaitForPhase(Popup::Idle);
    }
    LoadTrack(trackName);
    WaitForPhase(MainMenu::Ingame);
    WaitForPhase(Race::PreRace);
}

void Journey::StartRace() {
    Tap("Start");
    WaitForPhase(Race::CoreLoop);
}

void Journey::SkiUntil(const std::function<bool()>& condition, std::string_view what) {
    const Autopilot pilot(Host().GetParameters(), Host().PlayerRaceData().SkiSettings, Skill::Keyboard);
    WaitUntil(
        [&] {
            Hold(pilot.KeysFor(Skier()));
            return condition();
        },
        what, LongestRaceSeconds);
    Hold({});
}

void Journey::SkiFor(float metres) {
    const F64 goal = Skier().SplineDistanceMeter + F64::FromFloat(metres);
    SkiUntil([&] { return Skier().SplineDistanceMeter >= goal; }, "the distance");
}

void Journey::SkiToFinish() {
    SkiUntil([&] { return Host().Status() == SimulationStatus::Finished; }, "the finish");
}

void Journey::Crash() {
    // Turning on and on would end in a standstill across the slope, so the skier heads straight for the trees.
    const DVector3 heading = Skier().Forward();
    WaitUntil(
        [&] {
            Hold({.Right = DVector3::Dot(Skier().Forward(), heading).Float() > 0.7f, .Up = true});
            return Skier().SkierStatus == SkierStatus::CRASHING;
        },
        "a crash", 30);
    Hold({});
}

void Journey::Hold(const ArrowKeys& keys) {
    const auto change = [this](engine::Key key, bool wasDown, bool isDown) {
        if (wasDown != isDown) {
            GetWorld().Use<engine::Input>().Post(engine::KeyEvent{key, isDown});
        }
    };
    change(engine::Key::Left, held.Left, keys.Left);
    change(engine::Key::Right, held.Right, keys.Right);
    change(engine::Key::Up, held.Up, keys.Up);
    held = keys;
}

} // namespace vellora::test
