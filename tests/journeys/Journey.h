#pragma once

#include "app/Game.h"
#include "autopilot/Autopilot.h"
#include "driver/Driver.h"
#include "framework/phases/Phases.h"
#include "online/TestServer.h"
#include "race/SimulationManager.h"

namespace vellora::test {

struct JourneyOptions {
    /// The user's configuration file.
    std::string Config;
    engine::PixelSize Screen{1280, 720};
    bool Drawing = false;
    /// Mixes the sound into a loopback device.
    bool Listening = false;
    /// In place of the build's own installed data.
    std::filesystem::path InstalledData;
    /// It must outlive the journey. Without one, each launch gets a new, empty server.
    TestServer* Server = nullptr;
    /// A server outside this process, in place of `Server`. The player is then not made regular on it, so the policy
    /// and the news of the first launch are still to come.
    std::string ServiceUrl;
    /// The link that the game is started with.
    std::string Link;
    /// Leaves the policy to be accepted, the tutorials to be done and the news to be read. Otherwise all that is past.
    bool NewPlayer = false;
    /// The player taps with a finger, and skis with the thumb controls.
    bool TouchScreen = false;
};

/// `Offered` leaves the picker on its first choice, a challenger. It returns to that before every further race.
enum class Opponent { None, Offered };

/// Makes the game before the driver that plays it.
struct LaunchedGame {
    LaunchedGame(const std::filesystem::path& home, const JourneyOptions& options);

    std::unique_ptr<TestServer> OwnServer;
    TestServer& Server;
    Game Program;
    Connection Pacing;
};

/// One launch of the whole game, and a player at it. A second journey in the same home is the next launch; the first
/// must have ended by then.
class Journey : private LaunchedGame, public Driver {
public:
    explicit Journey(const std::filesystem::path& home, const JourneyOptions& options = {});

    using LaunchedGame::Server;

    engine::Application& App() { return Program.App(); }
    Composition& Parts() { return Program.Parts(); }
    Systems& Root() { return Parts().Root; }
    /// Of the loaded track.
    SimulationManager& Host() const;
    SimulationState Skier() const { return Host().GetCurrentPlayerData(); }

    /// Until the phase is current and no other is pending on its machine.
    void WaitForPhase(GamePhase phase, double timeoutSeconds = 10);
    /// Accepts the policy, if start-up asks for that.
    void WaitForStartup();
    /// From the launch, past its pop-ups, or from the track selection or the screen before a race.
    void ReachMainMenu();
    /// From any of those places to the track selection, with the carousel on that track.
    void SelectTrack(std::string_view trackName);
    /// From any of those places to the screen before the race, through the menus if they offer the track.
    void EnterTrack(std::string_view trackName, Opponent opponent = Opponent::None);
    /// Loads a track as the menus do, without going through them.
    void LoadTrack(std::string_view trackName);
    /// From the screen before the race until the skier is in control.
    void StartRace();
    /// From the screen before the race to the one after it.
    void RaceToFinish();
    /// From the screen after the race through the results and the rewards to the choice of what comes next.
    void ReadResults();

    /// Steers down the course with the arrow keys or the left thumb, and lets go when the condition holds.
    void SkiUntil(const std::function<bool()>& condition, std::string_view what);
    void SkiFor(float metres);
    /// Until the race host has finished.
    void SkiToFinish();
    /// Steers off the piste until the skier falls; the race flow has not reacted yet, or only just.
    void Crash();

    /// Ticks the policy's boxes and confirms.
    void AcceptPolicy();
    /// Exactly these arrow keys are down from now on.
    void Hold(const ArrowKeys& keys);

private:
    void DismissLaunchPopUp();
    void SkiByThumbUntil(const std::function<bool()>& condition, std::string_view what);

    ArrowKeys held;
};

} // namespace vellora::test
