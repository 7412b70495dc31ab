/*
 * Launches the whole game in a home folder and plays it through its widgets, keys and pointer.
 * Construction writes the configuration, brings up the server and then the game, and hooks in what
 * makes the player a regular one. After that a test moves from screen to screen, and most moves
 * end by waiting for the phase that the next one needs. Progress is read from the phase machines
 * and from the race host, which is there only while a track is loaded. An unknown track or a
 * missing host throws DriverError.
 */
#include "journeys/Journey.h"

#include "base/Bytes.h"
#include "base/Files.h"
#include "engine/platform/VirtualPlatform.h"
#include "framework/config/TomlConfig.h"
#include "framework/settings/SettingsManager.h"
#include "framework/startup/Startup.h"
#include "progression/profile/PlayerProfileManager.h"
#include "race/flow/SceneLoader.h"
#include "services/backend/hosted/HostedKeys.h"
#include "ui/menus/RaceLaunch.h"
#include "ui/menus/tracks/TrackSelectionScrollView.h"

namespace vellora::test {
namespace {

using namespace Phases;

/// No course takes this long.
constexpr double LongestRaceSeconds = 300;
constexpr int NewsFrames = 5;

// Runs while Program is being initialised, so the configuration is on disk before the game is
// constructed. A failed write throws, and no game is made.
engine::ApplicationSetup SetUpHome(const std::filesystem::path& home, const JourneyOptions& options) {
    engine::ApplicationSetup setup = VirtualSetup(home, options.Screen, options.Drawing);
    static_cast<engine::VirtualPlatform&>(*setup.Host).IsTouchScreen = options.TouchScreen;
    if (options.Listening) {
        setup.Speakers = engine::AudioDevice::OpenLoopback();
    }
    if (!options.InstalledData.empty()) {
        setup.Locations.InstalledData = options.InstalledData;
    }
    // Only where it differs, so that a launch that a test kills at one of its writes is killed at a write of the game.
    const std::filesystem::path userConfig = TomlConfig::GetUserConfigPath(setup.Locations);
    // A missing file counts as different even from an empty Config, so the first launch in a home
    // writes one. A later launch with other options replaces the text, and one with the same text
    // writes nothing.
    const std::optional<Bytes> written = ReadFile(userConfig);
    if (!written || AsText(*written) != options.Config) {
        if (const auto error = WriteFileAtomically(userConfig, options.Config)) {
            throw std::system_error(error);
        }
    }
    return setup;
}

/// As if the player had done the tutorials, and had accepted the policy and read the news of their first launch.
void MakeRegular(PlayerProfile& profile, TestServer& server) {
    profile.TutorialFirstRaceDone = profile.TutorialSkiSettingsDone = profile.TutorialRewindDone = true;
    const std::string& id = profile.MetaData.Id;
    auto& data = server.Store().PlayerData;
    // Writes only for an account that this process's server knows, and only where the key has no
    // value yet, so a value from an earlier launch stays. With an outside server the account is
    // normally not found here, and just the tutorial flags above take effect.
    const auto setOnce = [&](const char* key, const std::string& value) {
        if (server.Store().Accounts.Find(id) && !data.Get(id, server::Section::UserData, key)) {
            data.Set(id, server::Section::UserData, key, value);
        }
    };
    const server::TitleContent& title = server.Backend().Title;
    setOnce(HostedKeys::PolicyAgreement, title.Data.at(HostedKeys::LatestPolicy));
    if (!title.News.empty()) {
        setOnce(HostedKeys::NewsfeedRead, engine::FormatIso8601(title.News.front().Timestamp));
    }
}

// The throw in the conditional leaves the other branch an lvalue, so this returns the list's own
// entry and not a copy.
const TrackIdentifier& TrackNamed(engine::World& world, std::string_view name) {
    const TrackIdentifier* track = world.Use<TrackList>().FindIdentifierForTrackName(name);
    return track ? *track : throw DriverError("There is no track named " + std::string(name));
}

} // namespace

// The members are initialised in the order of their declaration, and each needs the one before:
// Server may refer to OwnServer, Program takes its address from Server, and Pacing needs the world
// of Program. They are destroyed in reverse, so the game is gone before a server of its own.
LaunchedGame::LaunchedGame(const std::filesystem::path& home, const JourneyOptions& options)
    : OwnServer(options.Server ? nullptr : std::make_unique<TestServer>()),
      Server(options.Server ? *options.Server : *OwnServer),
      Program(SetUpHome(home, options),
              {"vellora", "-services", options.ServiceUrl.empty() ? Server.Url() : options.ServiceUrl, options.Link}),
      Pacing(Server.Pace(Program.App().GetWorld())) {}

Journey::Journey(const std::filesystem::path& home, const JourneyOptions& options)
    : LaunchedGame(home, options), Driver(Program.App()) {
    if (options.TouchScreen) {
        PointerId = 1;
    }
    if (!options.NewPlayer) {
        PlayerProfileManager& profiles = *Root().PlayerProfileManager;
        // MakeRegular needs the id of the loaded player, so it runs on that event and not here.
        Parts().Wiring +=
            profiles.PlayerLoaded().Subscribe([this, &profiles] { MakeRegular(profiles.Profile(), Server); });
    }
}

// Looks the instance up on each call. Don't keep the reference across the loading of another
// track.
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
    // Reads the state anew on each call, since it serves both waits. The first wait also ends at
    // the policy, which start-up does not pass by itself; if start-up is already over, the policy
    // is not touched.
    const auto isOver = [&] { return Root().Startup->IsComplete() && !menu.IsInTransition(); };
    WaitUntil([&] { return isOver() || Root().IsCurrentPhase(Account::NewPolicy); }, "start-up", 60);
    if (!isOver()) {
        AcceptPolicy();
        WaitUntil(isOver, "start-up", 60);
    }
}

void Journey::AcceptPolicy() {
    Wait(0.5);
    // On the boxes themselves, since the middle of a row may be a link.
    TapAt(Find("NewPolicy/Terms/Box").ScreenRect().Center());
    TapAt(Find("NewPolicy/Privacy/Box").ScreenRect().Center());
    Tap("NewPolicy/Confirm");
    WaitForPhase(Account::Idle);
}

void Journey::DismissLaunchPopUp() {
    const GamePhases& popups = *Root().GetGamePhasesFor(Popup::Meta);
    // One may follow another: the notice of a damaged save waits for the notice of an interrupted race.
    for (bool isPopUpShown = true; isPopUpShown;) {
        WaitUntil([&] { return !popups.IsInTransition(); }, "the pop-ups");
        // No pop-up, or one that is not listed here, ends the loop without a key press.
        const std::optional<GamePhase> shown = popups.CurrentPhase();
        isPopUpShown = shown == Popup::InterruptedRace || shown == Popup::News || shown == Popup::SavedDataDamaged ||
                       shown == Popup::CannotSave;
        if (isPopUpShown) {
            Wait(0.5);
            PressKey(engine::Key::Escape);
            // Without this wait the next round could still see the same pop-up and press Escape a
            // second time.
            WaitUntil([&] { return popups.CurrentPhase() != shown && !popups.IsInTransition(); },
                      "the pop-up to close");
            // A few frames for a waiting pop-up to open before the next look.
            Step(3);
        }
    }
}

void Journey::ReachMainMenu() {
    WaitForStartup();
    DismissLaunchPopUp();
    // Unread news come a few answers later, and only after any other pop-up.
    Step(NewsFrames);
    DismissLaunchPopUp();
    // The two checks form a chain: from the screen before a race, the first leads to the track
    // selection and the second from there to the main menu. From the main menu neither applies.
    if (Root().IsCurrentPhase(MainMenu::Ingame)) {
        Tap("PreRace/Back");
        WaitForPhase(MainMenu::TrackSelection);
    }
    if (Root().IsCurrentPhase(MainMenu::TrackSelection)) {
        Tap("TrackSelection/Back");
    }
    WaitForPhase(MainMenu::Main);
    DismissLaunchPopUp();
}

void Journey::SelectTrack(std::string_view trackName) {
    ReachMainMenu();
    Tap("MainMenu/Race");
    WaitForPhase(MainMenu::TrackSelection);
    const auto& carousel = Find<TrackSelectionScrollView>("Carousel");
    // Looks before it taps, so a track that is already selected needs no tap. With 4 tracks it
    // looks at up to 4 selections, then gives up.
    for (int card = 0; card < carousel.GetTrackCount(); ++card) {
        if (carousel.SelectedIdentifier() && carousel.SelectedIdentifier()->TrackName == trackName) {
            return;
        }
        Tap("TrackSelection/Next");
    }
    throw DriverError("The track selection does not offer " + std::string(trackName));
}

void Journey::EnterTrack(std::string_view trackName, Opponent opponent) {
    if (TrackNamed(GetWorld(), trackName).IsTutorial) {
        ReachMainMenu();
        LoadTrack(trackName);
    } else {
        SelectTrack(trackName);
        Tap("TrackSelection/Go");
    }
    WaitForPhase(MainMenu::Ingame);
    WaitForPhase(Race::PreRace);
    // Ghost data on the host means that an opponent is set. Only then does the picker go one step
    // back from its first choice, to racing alone.
    if (opponent == Opponent::None && Host().GhostData) {
        Tap("Opponent/Previous");
    }
}

void Journey::LoadTrack(std::string_view trackName) {
    LoadQuickRace(TrackNamed(GetWorld(), trackName));
    WaitUntil([&] { return !Root().SceneLoader->LoadProgress(); }, "the track's scene");
}

void Journey::RaceToFinish() {
    StartRace();
    SkiToFinish();
    WaitForPhase(Race::RaceFinished);
}

void Journey::ReadResults() {
    const auto goOn = [this](std::string_view button, GamePhase next) {
        WaitFor(button);
        Wait(0.5);
        PressKey(engine::Key::Enter);
        WaitForPhase(next);
    };
    goOn("Finish/Continue", Race::Leaderboard);
    goOn("Leaderboard/Continue", Race::EndOfRaceRewards);
    // The number of reward screens varies, so Enter is pressed up to 6 times. The second wait lets
    // the phase change before it is checked, so that no further Enter lands on the choice of what
    // comes next.
    for (int screen = 0; screen < 6 && !Root().IsCurrentPhase(Race::EndOfRaceNext); ++screen) {
        Wait(1);
        PressKey(engine::Key::Enter);
        Wait(1);
    }
    WaitForPhase(Race::EndOfRaceNext);
}

void Journey::StartRace() {
    Tap("Start");
    WaitForPhase(Race::CoreLoop);
}

void Journey::SkiUntil(const std::function<bool()>& condition, std::string_view what) {
    if (GetWorld().Use<engine::Platform>().HasTouchScreen()) {
        SkiByThumbUntil(condition, what);
        return;
    }
    const Autopilot pilot(Host().GetParameters(), Host().PlayerRaceData().SkiSettings, Skill::Keyboard);
    WaitUntil(
        [&] {
            // The keys are set before the condition is checked, on every poll. Hold posts only
            // changes, so an unchanged choice sends no events.
            Hold(pilot.KeysFor(Skier()));
            return condition();
        },
        what, LongestRaceSeconds);
    Hold({});
}

void Journey::SkiByThumbUntil(const std::function<bool()>& condition, std::string_view what) {
    const engine::Widget& zone = Find("SteeringZone");
    const engine::Vector2 rest = zone.ScreenRect().Center();
    const SettingsManager& settings = *Root().SettingsManager;
    // Half the zone's width, scaled to the screen: the slide that stands for full steering.
    const float reach = settings.ThumbControlsSteeringZoneWidth.Value() / 2 * zone.ScreenScale().x;
    const float deadZone = settings.ThumbControlsSteeringDeadzone.Value();
    Autopilot pilot(Host().GetParameters(), Host().PlayerRaceData().SkiSettings);
    Point(engine::PointerPhase::Down, rest);
    WaitUntil(
        [&] {
            const float steering = pilot.Drive(Skier()).SteeringAnalog.ToFloat();
            // Steering is mapped onto the part of the reach beyond the dead zone, so that a slight
            // turn still counts. With a reach of 100, a dead zone of 0.2 and steering of -0.5, the
            // share is 0.6 and the slide -60. Each position is measured from the resting point, so
            // slides do not add up.
            const float slide = std::copysign(reach * engine::Lerp(deadZone, 1.0f, std::abs(steering)), steering);
            GetWorld().Use<engine::Input>().Post(
                engine::PointerEvent{PointerId, engine::PointerPhase::Move, rest + engine::Vector2(slide, 0.0f)});
            return condition();
        },
        what, LongestRaceSeconds);
    Release();
}

void Journey::SkiFor(float metres) {
    // Fixed once, at the start: a skier at 120 m who is to ski 50 m goes on until 170 m or more.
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
            // Right stays down while the skier is within about 45 degrees of the first heading,
            // since the dot product falls from 1 to 0.7 there. Beyond that only Up is held, and
            // Right comes back if the skier drifts towards the old heading.
            Hold({.Right = DVector3::Dot(Skier().Forward(), heading).Float() > 0.7f, .Up = true});
            return Skier().SkierStatus == SkierStatus::CRASHING;
        },
        "a crash", 30);
    Hold({});
}

void Journey::Hold(const ArrowKeys& keys) {
    // Posts an event only for a key whose state differs from the last call: going from Left and Up
    // to Up alone sends just the release of Left.
    const auto change = [this](engine::Key key, bool wasDown, bool isDown) {
        if (wasDown != isDown) {
            GetWorld().Use<engine::Input>().Post(engine::KeyEvent{key, isDown});
        }
    };
    change(engine::Key::Left, held.Left, keys.Left);
    change(engine::Key::Right, held.Right, keys.Right);
    change(engine::Key::Up, held.Up, keys.Up);
    // Last, because the comparisons above need the previous keys.
    held = keys;
}

} // namespace vellora::test
