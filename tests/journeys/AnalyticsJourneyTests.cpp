/*
 * Plays through races, settings and menus and then reads the analytics file that the game has
 * written, checking which events it holds. Reported turns the file into pairs of name and
 * parameters, and the tests match on these pairs or, through NamesOf, on the names alone. The file
 * is read from its beginning on every call, so a result covers the whole session up to that
 * moment. The fixture also fails a test that logged an error.
 */
#include "engine/input/Input.h"
#include "journeys/Journey.h"
#include "services/analytics/AnalyticsLog.h"
#include "support/ErrorCapture.h"

#include <gmock/gmock.h>

#include <fstream>
#include <regex>

namespace vellora::test {
namespace {

using namespace Phases;
using engine::Key;
using testing::Contains, testing::HasSubstr, testing::IsSupersetOf, testing::Pair;

/// Each line of the analytics file as its event's name and the text of its parameters, in the order of sending.
std::vector<std::pair<std::string, std::string>> Reported(Journey& game) {
    // The parameters have to be the last member of the line, as the final brace closes the line
    // itself. A line ending in "event":"screen_view","parameters":{"screen_name":"Pause"}} yields
    // the name screen_view and the text {"screen_name":"Pause"}, braces included.
    static const std::regex Line(R"re("event":"([^"]*)","parameters":(\{.*\})\}$)re");
    std::vector<std::pair<std::string, std::string>> events;
    std::ifstream file(game.GetWorld().Use<AnalyticsLog>().File());
    for (std::string line; std::getline(file, line);) {
        std::smatch match;
        // A line of another shape fails the test but does not stop the reading; it adds a pair of
        // empty texts.
        EXPECT_TRUE(std::regex_search(line, match, Line)) << line;
        events.emplace_back(match[1], match[2]);
    }
    return events;
}

std::vector<std::string> NamesOf(const std::vector<std::pair<std::string, std::string>>& events) {
    std::vector<std::string> names;
    for (const auto& event : events) {
        names.push_back(event.first);
    }
    return names;
}

class AnalyticsJourney : public testing::Test {
protected:
    // Runs after the test body, when its local game has already been destroyed, so errors during
    // shutdown count as well.
    void TearDown() override { EXPECT_THAT(errors.Lines(), testing::IsEmpty()); }

    TemporaryFolder home;
    ErrorCapture errors;
};

TEST_F(AnalyticsJourney, ARaceFromTheMenuAndBackReportsEachOfItsSteps) {
    Journey game(home.Path());
    game.ReachMainMenu();
    game.Tap("MainMenu/Race");
    game.WaitForPhase(MainMenu::TrackSelection);
    game.EnterTrack("Larchmeadow");

    game.Tap("PreRace/SkiSetup");
    game.WaitForPhase(Race::SkiSettings);
    game.Tap("Carve/Plus");
    game.Tap("Speed/Minus");
    game.Tap("SkiSetup/Save");
    game.PressKey(Key::Escape);
    game.WaitForPhase(Race::PreRace);

    game.StartRace();
    game.PressKey(Key::Escape);
    game.WaitForPhase(Race::RacePaused);
    game.Tap("Pause/Resume");
    game.WaitForPhase(Race::CoreLoop);

    // Two crashes, because there are two ways back into the race: the first is rewound and
    // continued, the second is left with Backspace.
    game.SkiFor(150);
    game.Crash();
    game.WaitForPhase(Race::Rewind);
    game.Wait(1.5);
    game.Tap("HoldRewind");
    game.Tap("Continue");
    game.WaitForPhase(Race::CoreLoop);
    game.Crash();
    game.WaitForPhase(Race::Rewind);
    game.PressKey(Key::Backspace);
    game.WaitForPhase(Race::CoreLoop);
    game.SkiToFinish();
    game.WaitForPhase(Race::RaceFinished);

    // The second race is there to be abandoned, as the first one was finished and cannot report
    // that the player left.
    game.PressKey(Key::R);
    game.WaitForPhase(Race::PreRace);
    game.StartRace();
    game.PressKey(Key::Escape);
    game.WaitForPhase(Race::RacePaused);
    game.Tap("Pause/Quit");
    game.WaitForPhase(MainMenu::Main);
    // The phase changes to the menu before the track is gone. Waiting for the unload lets the
    // events at the end of a level reach the file before it is read.
    game.WaitUntil([] { return !SimulationManager::Instance(); }, "the unload of the track");
    game.Wait(0.5);

    const auto events = Reported(game);
    // Further events are allowed and the order is not checked; what counts is that each of these
    // occurs.
    EXPECT_THAT(NamesOf(events),
                IsSupersetOf({"quickPlayOpened", "level_start", "skiSettingsOpen", "skiSettingsSaved", "raceStarted",
                              "racePaused", "raceContinue", "rewindInRace", "respawnInRaceAutomatic", "raceFinished",
                              "firstWinOfTheDay", "raceLeft", "level_end"}));
    for (const char* screen : {"MainMenu", "TrackSelection", "Loading", "PreRace", "SkiSetup", "Pause", "Rewind"}) {
        EXPECT_THAT(events, Contains(Pair("screen_view", R"({"screen_name":")" + std::string(screen) + "\"}")))
            << screen;
    }
}

TEST_F(AnalyticsJourney, TheSettingsReportEachChoiceAndTheAccountItsDeletion) {
    Journey game(home.Path());
    game.GetWorld().Use<engine::Input>().SetAcceleration({0, -1, 0});
    game.ReachMainMenu();
    game.Tap("MainMenu/Settings");
    game.WaitForPhase(Settings::Open);
    // Twelve taps for nine expected events: General, Visuals and Controls are not expected to
    // report anything. The names ending in Off hold because each switch is on in a new profile and
    // is tapped once.
    for (const char* choice : {"General", "Sfx", "Music", "Language", "Visuals", "Brake", "Gates", "Progress", "Trail",
                               "Controls", "ThumbControls", "TiltControls"}) {
        game.Tap(choice);
    }
    game.Wait(0.5);
    game.PressKey(Key::Escape);
    game.WaitForPhase(Settings::Idle);

    game.Tap("MainMenu/OpenAccount");
    game.WaitForPhase(Account::Main);
    game.Tap("Delete");
    game.WaitForPhase(Account::Delete);
    game.Tap("Confirm");
    game.WaitForPhase(Account::Deleted);

    using Report = testing::Matcher<std::pair<std::string, std::string>>;
    // An event without parameters is written with "{}". The return type is spelled out because
    // Pair yields a matcher that fits many types, while the list below needs them all as one.
    const auto plain = [](const char* name) -> Report { return Pair(name, "{}"); };
    EXPECT_THAT(Reported(game),
                IsSupersetOf(std::vector<Report>{
                    plain("settingsSfxOff"), plain("settingsMusicOff"),
                    Pair("settingsLanguage", HasSubstr(R"({"language":")")), plain("settingsBreakIndicatorOff"),
                    plain("settingsFlagIndicatorOff"), plain("settingsProgressionIndicatorOff"),
                    plain("settingsOpponentTrailOff"), plain("settingsThumb"), plain("settingsTiltControl"),
                    plain("accountDelete"), Pair("screen_view", R"({"screen_name":"SettingsMenu"})"),
                    Pair("screen_view", R"({"screen_name":"Delete"})")}));
}

TEST_F(AnalyticsJourney, AScreenIsViewedOnceEachTimeItComesIntoView) {
    Journey game(home.Path());
    game.ReachMainMenu();
    // Each pass stays half a second on both screens, so that each has come into view before the
    // next key.
    for (int visit = 0; visit < 2; ++visit) {
        game.PressKey(Key::Enter);
        game.WaitForPhase(MainMenu::TrackSelection);
        game.Wait(0.5);
        game.PressKey(Key::Escape);
        game.WaitForPhase(MainMenu::Main);
        game.Wait(0.5);
    }
    const auto views = [&](std::string_view screen) {
        const std::string viewed = R"({"screen_name":")" + std::string(screen) + "\"}";
        const auto events = Reported(game);
        return std::count(events.begin(), events.end(), std::pair<std::string, std::string>("screen_view", viewed));
    };
    EXPECT_EQ(views("TrackSelection"), 2);
    // One view on arrival plus one for each of the two returns makes three, whereas the track
    // selection is seen twice.
    EXPECT_EQ(views("MainMenu"), 3);
    EXPECT_EQ(std::ranges::count(NamesOf(Reported(game)), "quickPlayOpened"), 2);
}

} // namespace
} // namespace vellora::test
