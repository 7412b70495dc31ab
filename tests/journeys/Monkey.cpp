/*
 * Plays the game with random input and faults drawn from one seeded generator, and can steer it
 * back to its main menu. Play alternates Act, which ends disturbances that have run out and may
 * start one more, with a single game step, and launches the game again once it has asked to quit.
 * ReachMainMenu first undoes the disturbances that have countdowns, then repeats sober steps
 * against a deadline, with one new launch as a last resort. The test server and the home directory
 * outlive each launch, while the focus, pause and piloting countdowns belong to one running game.
 */
#include "journeys/Monkey.h"

#include "engine/platform/Device.h"
#include "engine/platform/VirtualPlatform.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/WidgetSystem.h"
#include "engine/widgets/controls/Selectable.h"
#include "framework/startup/Startup.h"
#include "race/ghosts/GhostData.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace vellora::test {
namespace {

using namespace Phases;
using engine::Key;

constexpr engine::PixelSize HomeScreen{1280, 720};
// Ranges from 320x240 to 3440x1440, with one portrait size, 720x1280, so that layouts meet narrow,
// wide and upright windows.
constexpr engine::PixelSize Screens[] = {{1280, 720}, {1920, 1080}, {800, 600}, {2560, 1080}, {640, 360},
                                         {1024, 768}, {3440, 1440}, {320, 240}, {720, 1280}};
constexpr Key Keys[] = {Key::Escape, Key::Enter, Key::Space, Key::Backspace, Key::P,     Key::R,    Key::C,
                        Key::Tab,    Key::Up,    Key::Down,  Key::Left,      Key::Right, Key::A,    Key::Delete,
                        Key::Home,   Key::End,   Key::F1,    Key::Digit1,    Key::Other, Key::Shift};
// Typed only while a field has the focus: multi-byte characters, quotes, control characters,
// format specifiers and one long word that cannot wrap.
const char* const Texts[] = {
    "Ski Ace",     "",
    "Grüße ß € 😀", "a@b.c",
    "' OR 1=1 --", "\t\n\r",
    "%s%n{}",      "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};
// Some ids are unknown, empty, percent-encoded or followed by extra segments, some callbacks lack
// parameters or carry a broken escape such as %zz, and the last entries are hardly links.
const char* const Links[] = {"https://vellora.example/g/unknown",
                             "https://vellora.example/g/",
                             "https://vellora.example/g/..%2F..%2Fetc",
                             "https://vellora.example/g/a/b/c?d=e#f",
                             "vlrdl://link/auth-callback/google?code=x&state=y",
                             "vlrdl://link/auth-callback/?state=",
                             "vlrdl://link/auth-callback/apple?%zz=%",
                             "vlrdl://",
                             "https://",
                             "not a link",
                             ""};
// Drawn independently of the status, so an answer can contradict itself, such as status 500 with a
// body whose code is 200.
const char* const Bodies[] = {"",
                              "{",
                              "null",
                              "[]",
                              "{\"code\":200,\"data\":{}}",
                              "<html>busy</html>",
                              "{\"code\":400,\"error\":\"InvalidParams\",\"errorCode\":1000}"};
constexpr int Statuses[] = {400, 401, 403, 404, 409, 429, 500, 502, 503};
const char* const Paths[] = {"",
                             "/hello",
                             "/hello/config",
                             "/user/inventory/claim",
                             "/user/policy/agree",
                             "/GetUserData",
                             "/UpdateUserData",
                             "/GetTitleData",
                             "/LoginWithCustomID",
                             "/GetUserInventory"};

// TakeSoberStep skis in these phases as long as nothing covers the race, and does not tap the menu
// button in them.
constexpr GamePhase Racing[] = {Race::RaceStarting, Race::RaceCountdown, Race::CoreLoop};
constexpr GamePhase AfterRace[] = {Race::RaceFinished,       Race::TutorialFinished,          Race::TutorialComplete,
                                   Race::Leaderboard,        Race::EndOfRaceWeeklyChallenges, Race::EndOfRaceRewards,
                                   Race::SkiSettingsTutorial};

// A widget outside a canvas counts as hidden, and so does one that has almost faded out: an
// opacity of 0.04 fails the test, 0.06 passes.
bool IsVisible(const engine::Widget& widget) {
    const auto* canvas = widget.Object().GetInParents<engine::Canvas>();
    return canvas && canvas->IsVisible() && widget.ScreenOpacity() > 0.05f;
}

} // namespace

// Starts no game: the first Play or ReachMainMenu finds none and launches it.
Monkey::Monkey(std::uint64_t seed, const std::filesystem::path& home) : random(seed), home(home) {}

// Drops the frame subscription while the world that raises it still exists, then ends the game
// while the server it was given by pointer is still alive.
Monkey::~Monkey() {
    counting = {};
    game.reset();
}

void Monkey::Launch() {
    counting = {};
    // pilotFor holds the address of the old host, which a new one could happen to reuse. Without a
    // pilot, PilotTheRace builds a fresh one whatever that comparison says.
    pilot.reset();
    game.reset();
    // Drawing every frame, as in a window, puts the renderer under the sanitizers too, many times slower.
    const bool drawing = std::getenv("VELLORA_MONKEY_DRAWING") != nullptr;
    game.emplace(home, JourneyOptions{.Drawing = drawing, .Server = &server});
    if (drawing) {
        game->App().SetDrawsEveryFrame(true);
    }
    // Counts where frames start and not in Play, so the steps inside held taps and waits count as
    // well. A machine without a current phase adds nothing to the set.
    counting = game->GetWorld().FrameStarting.Subscribe([this] {
        ++frames;
        for (const MetaPhase meta : {MainMenu::Meta, Race::Meta, Popup::Meta, Account::Meta, Settings::Meta}) {
            if (const auto phase = game->Root().GetGamePhasesFor(meta)->CurrentPhase()) {
                phasesSeen.insert(fmt::format("{}.{}", meta.Name, phase->Name));
            }
        }
    });
    ++launches;
    held = {};
    // These three describe the game just ended. outageFrames and holdFrames are left alone,
    // because the server carries its outage or held request over into the new launch.
    unfocusedFrames = minimisedFrames = pilotedFrames = 0;
}

void Monkey::Play(long long count) {
    // The goal is fixed once, in frames summed over all launches, so a restart does not extend it.
    // It can be overshot: from 1000 frames, a count of 500 sets the goal at 1500, and a tap begun
    // at 1490 and held for 40 frames runs past it.
    for (const long long goal = frames + count; frames < goal;) {
        if (!game || game->App().IsQuitRequested()) {
            Launch();
        }
        Act();
        game->Step();
    }
}

// The branches below form one chain, so a call starts at most one of them, and each chance applies
// only when those before it failed: a key press comes at about 0.97 * 0.995 * 0.02, or 1.9%.
void Monkey::Act() {
    auto& platform = static_cast<engine::VirtualPlatform&>(game->GetWorld().Use<engine::Platform>());
    // Each countdown fires once, on the call that takes it from 1 to 0: an outage of 30 ends on
    // the 30th call of Act after the one that began it. Frames stepped within a tap do not shorten
    // it.
    if (outageFrames > 0 && --outageFrames == 0) {
        EndOutage();
    }
    if (holdFrames > 0 && --holdFrames == 0) {
        server.Release();
    }
    if (unfocusedFrames > 0 && --unfocusedFrames == 0) {
        platform.FocusChanged.Raise(true);
    }
    if (minimisedFrames > 0 && --minimisedFrames == 0) {
        platform.PauseChanged.Raise(false);
    }
    const bool isRacing = game->Root().IsCurrentPhase(Race::CoreLoop);
    if (isRacing && pilotedFrames == 0 && Chance(0.01)) {
        pilotedFrames = std::uniform_int_distribution(60, 4000)(random);
    }
    // The count falls only in the core loop, so a pause does not use it up. In 99 of 100 piloted
    // steps the method returns here, which keeps random arrows from spoiling the run; the rest let
    // other mischief in.
    if (isRacing && pilotedFrames > 0) {
        --pilotedFrames;
        PilotTheRace();
        if (!Chance(0.01)) {
            return;
        }
    }
    if (Chance(0.03)) {
        TapSomething();
    } else if (Chance(0.005)) {
        game->TapAt({std::uniform_real_distribution(0.0f, float(platform.Size.Width))(random),
                     std::uniform_real_distribution(0.0f, float(platform.Size.Height))(random)});
    } else if (Chance(0.02)) {
        PressSomething();
    } else if (Chance(0.01)) {
        // The draws are independent, so left and right are held together in 16% of cases.
        HoldArrows({.Left = Chance(0.4), .Right = Chance(0.4), .Up = Chance(0.5)});
    } else if (Chance(0.003) && game->GetWorld().Use<engine::WidgetSystem>().FocusedField()) {
        game->Type(Texts[Pick(std::size(Texts))]);
    } else if (Chance(0.002)) {
        // Yields whole steps from -3 to 3, including a wheel event that moves nothing.
        game->GetWorld().Use<engine::Input>().Post(engine::WheelEvent{{0.0f, float(Pick(7) - 3)}});
    } else if (Chance(0.0008)) {
        ActivateSomeLink();
    } else if (Chance(0.0008)) {
        Resize();
    } else if (Chance(0.0008) && unfocusedFrames == 0) {
        // The guard on the countdown keeps a second loss of focus from being raised before the
        // first has been made good; pausing and outages follow the same rule.
        platform.FocusChanged.Raise(false);
        unfocusedFrames = std::uniform_int_distribution(1, 600)(random);
    } else if (Chance(0.0004) && minimisedFrames == 0) {
        platform.PauseChanged.Raise(true);
        minimisedFrames = std::uniform_int_distribution(1, 600)(random);
    } else if (Chance(0.0004) && outageFrames == 0) {
        StartOutage();
    } else if (Chance(0.0008)) {
        SpoilSomeRequests();
    } else if (Chance(0.00005)) {
        platform.CloseRequested.Raise();
    }
}

/// Mostly something that takes a tap, held for a while or dragged now and then, by the mouse or by a finger.
void Monkey::TapSomething() {
    const auto targets = UsableControls();
    if (targets.empty()) {
        return;
    }
    // Only the position is kept, since the frames that follow may move or destroy the control.
    const engine::Vector2 at = targets[Pick(static_cast<int>(targets.size()))]->ScreenRect().Center();
    game->PointerId = Chance(0.7) ? engine::MousePointerId : 1 + Pick(3);
    game->Point(engine::PointerPhase::Down, at);
    // Zero frames skips the loop, so nothing is divided by zero, and a drag then jumps straight to
    // its end. With 4 frames and a slide of 400 across, the moves reach 100, 200, 300 and 400.
    const int frames = Chance(0.8) ? 0 : Pick(60);
    const engine::Vector2 slide(float(Pick(801) - 400), float(Pick(201) - 100));
    const bool drags = Chance(0.3);
    for (int frame = 1; frame <= frames; ++frame) {
        if (drags) {
            game->Point(engine::PointerPhase::Move, at + slide * (float(frame) / float(frames)));
        } else {
            game->Step();
        }
    }
    game->Point(Chance(0.05) ? engine::PointerPhase::Cancel : engine::PointerPhase::Up, drags ? at + slide : at);
}

void Monkey::PressSomething() {
    const Key key = Keys[Pick(std::size(Keys))];
    if (Chance(0.1)) {
        game->PressKey(Key::Control, key);
    } else {
        game->PressKey(key);
    }
}

void Monkey::ActivateSomeLink() {
    std::string link = Links[Pick(std::size(Links))];
    if (Chance(0.3)) {
        // Both the library and its latest ghost may be absent; the link then ends in "none".
        const GhostData* library = game->Root().GhostManager;
        const auto latest = library ? library->GetLatestGhost() : nullptr;
        link = "https://vellora.example/g/" + (latest ? latest->GhostId : std::string("none"));
    }
    game->GetWorld().Use<engine::Device>().ActivateLink(link);
}

void Monkey::Resize() {
    // The cast is unchecked: it relies on the game running on a virtual platform, as do those in
    // Act and ReachMainMenu.
    auto& platform = static_cast<engine::VirtualPlatform&>(game->GetWorld().Use<engine::Platform>());
    platform.Size = Screens[Pick(std::size(Screens))];
}

void Monkey::StartOutage() {
    server.Stop();
    outageFrames = std::uniform_int_distribution(30, 3600)(random);
}

void Monkey::EndOutage() {
    // Needed when ReachMainMenu ends an outage early, or Act would later count it down and start
    // the server a second time.
    outageFrames = 0;
    server.Start();
}

/// A few requests fail or break off, or one is held for a while.
void Monkey::SpoilSomeRequests() {
    const std::string path = Paths[Pick(std::size(Paths))];
    const int times = 1 + Pick(5);
    switch (Pick(3)) {
        case 0:
            server.Inject(path, Fault::Answer(Statuses[Pick(std::size(Statuses))], Bodies[Pick(std::size(Bodies))]),
                          times);
            break;
        case 1: server.Inject(path, Fault::CutShort(), times); break;
        default:
            server.Inject(path, Fault::Hold(), 1);
            // A hold drawn during another one replaces the countdown, so the wait begins again
            // with the new length.
            holdFrames = std::uniform_int_distribution(30, 1200)(random);
            break;
    }
}

void Monkey::HoldArrows(const ArrowKeys& keys) {
    game->Hold(keys);
    held = keys;
}

void Monkey::PilotTheRace() {
    if (!SimulationManager::Instance()) {
        return;
    }
    const SimulationManager& host = game->Host();
    const SkiSettings& skis = host.PlayerRaceData().SkiSettings;
    // The tuple copies its values, so it can be compared on later steps. A change of host, track
    // or any of the three ski values calls for a new pilot.
    auto race = std::make_tuple(&host, host.GetTrack().TrackName, skis.Carve, skis.Grip, skis.Speed);
    if (!pilot || race != pilotFor) {
        pilot = std::make_unique<Autopilot>(host.GetParameters(), skis, Skill::Keyboard);
        pilotFor = std::move(race);
    }
    HoldArrows(pilot->KeysFor(game->Skier()));
}

bool Monkey::IsAtMainMenu() {
    const Systems& root = game->Root();
    for (const MetaPhase meta : {MainMenu::Meta, Race::Meta, Popup::Meta, Account::Meta, Settings::Meta}) {
        // All five machines must have settled, the race included, although its phase is not
        // checked below.
        if (root.GetGamePhasesFor(meta)->IsInTransition()) {
            return false;
        }
    }
    return root.Startup->IsComplete() && root.IsCurrentPhase(MainMenu::Main) && root.IsCurrentPhase(Popup::Idle) &&
           root.IsCurrentPhase(Account::Idle) && root.IsCurrentPhase(Settings::Idle) && game->IsShown("MainMenu/Race");
}

void Monkey::ReachMainMenu() {
    if (outageFrames > 0) {
        EndOutage();
    }
    server.Release();
    holdFrames = 0;
    if (game && !game->App().IsQuitRequested()) {
        auto& platform = static_cast<engine::VirtualPlatform&>(game->GetWorld().Use<engine::Platform>());
        platform.Size = HomeScreen;
        // Reads the countdown and clears it in one go, so focus is given back only if it was
        // taken, and Act does not give it back again.
        if (std::exchange(unfocusedFrames, 0) > 0) {
            platform.FocusChanged.Raise(true);
        }
        if (std::exchange(minimisedFrames, 0) > 0) {
            platform.PauseChanged.Raise(false);
        }
        game->PointerId = engine::MousePointerId;
        HoldArrows({});
        if (TryReachMainMenu(300)) {
            return;
        }
        // Recorded before Launch destroys the game it describes.
        restarts.push_back(WhereItIs());
    }
    Launch();
    if (!TryReachMainMenu(300)) {
        // Does not stop the test, so the caller runs on after this failure.
        ADD_FAILURE() << "After a new start, the main menu is out of reach: " << WhereItIs();
    }
}

bool Monkey::TryReachMainMenu(double seconds) {
    const engine::Clock& clock = game->GetWorld().Use<engine::Clock>();
    // Measured on the game's own clock, which is also read for the loop's condition.
    const engine::DateTime deadline =
        clock.UtcNow() + std::chrono::round<engine::TimeSpan>(std::chrono::duration<double>(seconds));
    while (clock.UtcNow() < deadline && !game->App().IsQuitRequested()) {
        if (IsAtMainMenu()) {
            return true;
        }
        try {
            TakeSoberStep();
        } catch (const DriverError&) {
            // A control seen a moment ago may not take the tap any more. One frame lets the screen
            // change before the next attempt.
            game->Step();
        }
    }
    return false;
}

/// What a player who wants the menu does next: the way out that the screen offers, or the tutorial to its end.
void Monkey::TakeSoberStep() {
    const Systems& root = game->Root();
    const auto isIn = [&root](std::span<const GamePhase> phases) {
        return std::any_of(phases.begin(), phases.end(),
                           [&root](GamePhase phase) { return root.IsCurrentPhase(phase); });
    };
    const bool isTutorial = SimulationManager::Instance() && game->Host().GetParameters().TutorialIsActive;
    // A pop-up, the account or the settings over a race are answered first: a key meant for the race would act on
    // them instead, such as confirming a form again and again.
    const bool isCovered = !root.IsCurrentPhase(Popup::Idle) || !root.IsCurrentPhase(Account::Idle) ||
                           !root.IsCurrentPhase(Settings::Idle);
    if (root.IsCurrentPhase(Account::NewPolicy)) {
        game->AcceptPolicy();
    } else if (game->IsShown("QAMenu/Card/Buttons/Cancel")) {
        // The testers' tools of a development build hold the race while they are open, and close by their button.
        game->Tap("QAMenu/Card/Buttons/Cancel");
    } else if (game->IsShown("Debug/DebugPanel")) {
        // The developers' panel lies over the screens below it until its opener is pressed again.
        game->Tap("Debug/OpenDebug");
    } else if (game->IsShown("Menu") && !isIn(Racing)) {
        game->Tap("Menu");
    } else if (root.IsCurrentPhase(Race::Rewind)) {
        game->PressKey(Chance(0.5) ? Key::Enter : Key::Backspace);
    } else if (isIn(Racing) && !isCovered) {
        // Skis to the finish, since a race that teaches something offers no way out.
        if (game->GetWorld().GetTime().Scale == 0.0f) {
            // Time stands still, so skiing gets nowhere. The arrows are let go first, so that the
            // key pressed next is not one already held.
            HoldArrows({});
            game->PressKey(std::array{Key::Right, Key::Down, Key::Up}[Pick(3)]);
        }
        PilotTheRace();
        // Returns without the half-second wait below, because the pilot has to choose its keys
        // anew each frame.
        return game->Step();
    } else if (root.IsCurrentPhase(Race::RacePaused)) {
        game->PressKey(Key::Escape);
    } else if (!isCovered && (isIn(AfterRace) || (isTutorial && root.IsCurrentPhase(Race::PreRace)))) {
        // Before a race, Enter is sure only in the tutorial; otherwise that phase falls to the
        // last branch, which mostly presses Escape.
        game->PressKey(Key::Enter);
    } else if (game->IsShown("Discard/Card/Buttons/Confirm") && Chance(0.25)) {
        // Enter does not confirm a loss, such as that of an unsaved outfit: only its button does.
        game->Tap("Discard/Card/Buttons/Confirm");
    } else {
        // A question that Escape only cancels, such as unsaved changes, is answered by its main action now and then.
        game->PressKey(Chance(0.25) ? Key::Enter : Key::Escape);
    }
    game->Wait(0.5);
}

std::string Monkey::WhereItIs() {
    if (!game) {
        return "not started";
    }
    std::string where;
    // Gives entries such as "Race.none (in transition)", separated by commas.
    for (const MetaPhase meta : {MainMenu::Meta, Race::Meta, Popup::Meta, Account::Meta, Settings::Meta}) {
        const GamePhases& machine = *game->Root().GetGamePhasesFor(meta);
        const auto phase = machine.CurrentPhase();
        where += fmt::format("{}{}.{}{}", where.empty() ? "" : ", ", meta.Name, phase ? phase->Name : "none",
                             !machine.IsInTransition()               ? ""
                             : machine.IsWaitingForOutroAnimations() ? " (in transition, waiting for outros)"
                                                                     : " (in transition)");
    }
    if (const float scale = game->GetWorld().GetTime().Scale; scale != 1.0f) {
        where += fmt::format(", time scale {}", scale);
    }
    if (const SimulationManager* host = SimulationManager::Instance()) {
        where += fmt::format(", race status {}, skier status {}", static_cast<int>(host->Status()),
                             static_cast<int>(host->GetCurrentPlayerData().SkierStatus));
    }
    where += game->Root().Startup->IsComplete() ? "" : ", starting up";
    if (game->App().IsPaused()) {
        where += ", paused";
    }
    std::string usable;
    for (const engine::Selectable* each : UsableControls()) {
        usable += (usable.empty() ? "" : ", ") + each->Object().Path();
    }
    return where + "; usable: " + usable;
}

std::vector<engine::Selectable*> Monkey::UsableControls() {
    auto& system = game->GetWorld().Use<engine::WidgetSystem>();
    // Brings positions up to date before they are tested, for instance after Resize changed the
    // window.
    system.LayOut(system.ScreenSize());
    auto controls = game->GetWorld().FindComponents<engine::Selectable>();
    // The pointers stay owned by the world, so callers use them before the game runs on.
    std::erase_if(controls, [&](const engine::Selectable* each) {
        return !IsVisible(*each) || !each->IsInteractable() || !system.IsReachable(*each);
    });
    return controls;
}

} // namespace vellora::test
