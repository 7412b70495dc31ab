#pragma once

#include "framework/phases/GamePhase.h"

/// Every phase of the game, by machine. The five machines run side by side.
namespace vellora::Phases {

inline constexpr bool Exclusive = true;

namespace MainMenu {
inline constexpr MetaPhase Meta{"MainMenu"};
inline constexpr GamePhase Startup{Meta, "Startup"};
inline constexpr GamePhase Tutorial{Meta, "Tutorial"};
inline constexpr GamePhase Main{Meta, "Main"};
inline constexpr GamePhase TrackSelection{Meta, "TrackSelection"};
inline constexpr GamePhase Customization{Meta, "Customization"};
inline constexpr GamePhase CustomizationCategory{Meta, "CustomizationCategory"};
inline constexpr GamePhase Matchmaking{Meta, "Matchmaking"};
inline constexpr GamePhase SkiPass{Meta, "SkiPass"};
inline constexpr GamePhase Challenges{Meta, "Challenges"};
inline constexpr GamePhase PresentOpponent{Meta, "PresentOpponent"};
inline constexpr GamePhase Loading{Meta, "Loading"};
/// A track is loaded, and the race machine has the screen.
inline constexpr GamePhase Ingame{Meta, "Ingame"};
} // namespace MainMenu

namespace Race {
inline constexpr MetaPhase Meta{"Race"};
inline constexpr GamePhase Idle{Meta, "Idle"};
/// The start camera's flight and the choice of an opponent.
inline constexpr GamePhase PreRace{Meta, "PreRace"};
inline constexpr GamePhase SkiSettings{Meta, "SkiSettings"};
inline constexpr GamePhase SkiSettingsTutorial{Meta, "SkiSettingsTutorial"};
inline constexpr GamePhase RaceStarting{Meta, "RaceStarting"};
inline constexpr GamePhase RaceCountdown{Meta, "RaceCountdown"};
inline constexpr GamePhase CoreLoop{Meta, "CoreLoop"};
inline constexpr GamePhase RacePaused{Meta, "RacePaused"};
inline constexpr GamePhase Rewind{Meta, "Rewind"};
inline constexpr GamePhase RaceFinished{Meta, "RaceFinished"};
inline constexpr GamePhase TutorialFinished{Meta, "TutorialFinished"};
inline constexpr GamePhase TutorialComplete{Meta, "TutorialComplete"};
inline constexpr GamePhase Leaderboard{Meta, "Leaderboard"};
inline constexpr GamePhase EndOfRaceRewards{Meta, "EndOfRaceRewards"};
inline constexpr GamePhase EndOfRaceWeeklyChallenges{Meta, "EndOfRaceWeeklyChallenges"};
/// The choice between another run, another track and the menu.
inline constexpr GamePhase EndOfRaceNext{Meta, "EndOfRaceNext"};
} // namespace Race

namespace Popup {
inline constexpr MetaPhase Meta{"Popup"};
inline constexpr GamePhase Idle{Meta, "Idle"};
inline constexpr GamePhase Offline{Meta, "Offline", Exclusive};
inline constexpr GamePhase RequiredUpdate{Meta, "RequiredUpdate", Exclusive};
inline constexpr GamePhase InterruptedRace{Meta, "InterruptedRace", Exclusive};
inline constexpr GamePhase TrackLoadFailed{Meta, "TrackLoadFailed", Exclusive};
inline constexpr GamePhase News{Meta, "News", Exclusive};
inline constexpr GamePhase SkiSettingsDirtySwitch{Meta, "SkiSettingsDirtySwitch", Exclusive};
inline constexpr GamePhase SkiSettingsDirtyLeave{Meta, "SkiSettingsDirtyLeave", Exclusive};
inline constexpr GamePhase Share{Meta, "Share", Exclusive};
inline constexpr GamePhase SkiPassClaim{Meta, "SkiPassClaim"};
inline constexpr GamePhase GhostDownloading{Meta, "GhostDownloading", Exclusive};
inline constexpr GamePhase GhostVerifying{Meta, "GhostVerifying", Exclusive};
inline constexpr GamePhase GhostDownloadFinished{Meta, "GhostDownloadFinished", Exclusive};
inline constexpr GamePhase GhostDownloadError{Meta, "GhostDownloadError", Exclusive};
/// What a damaged save cost, and that the game can no longer save.
inline constexpr GamePhase SavedDataDamaged{Meta, "SavedDataDamaged", Exclusive};
inline constexpr GamePhase CannotSave{Meta, "CannotSave", Exclusive};
} // namespace Popup

namespace Account {
inline constexpr MetaPhase Meta{"Account"};
inline constexpr GamePhase Idle{Meta, "Idle"};
inline constexpr GamePhase Main{Meta, "Main", Exclusive};
inline constexpr GamePhase Register{Meta, "Register", Exclusive};
inline constexpr GamePhase Registered{Meta, "Registered", Exclusive};
inline constexpr GamePhase SignIn{Meta, "SignIn", Exclusive};
inline constexpr GamePhase SignedIn{Meta, "SignedIn", Exclusive};
inline constexpr GamePhase ResetPassword{Meta, "ResetPassword", Exclusive};
inline constexpr GamePhase ResetMailSent{Meta, "ResetMailSent", Exclusive};
inline constexpr GamePhase Conflict{Meta, "Conflict", Exclusive};
inline constexpr GamePhase Rename{Meta, "Rename", Exclusive};
inline constexpr GamePhase Logout{Meta, "Logout", Exclusive};
inline constexpr GamePhase LoggedOut{Meta, "LoggedOut", Exclusive};
inline constexpr GamePhase Delete{Meta, "Delete", Exclusive};
inline constexpr GamePhase Deleted{Meta, "Deleted", Exclusive};
/// Here and not among the pop-ups, because it leads to `Delete` and back.
inline constexpr GamePhase NewPolicy{Meta, "NewPolicy", Exclusive};
/// The wait for the back end, and the one for a sign-in in the browser.
inline constexpr GamePhase Busy{Meta, "Busy", Exclusive};
inline constexpr GamePhase InBrowser{Meta, "InBrowser", Exclusive};
} // namespace Account

namespace Settings {
inline constexpr MetaPhase Meta{"Settings"};
inline constexpr GamePhase Idle{Meta, "Idle"};
inline constexpr GamePhase Open{Meta, "Open", Exclusive};
} // namespace Settings

/// The first phase of each machine, in the order in which the machines are stepped.
inline constexpr GamePhase Initial[] = {MainMenu::Startup, Race::Idle, Popup::Idle, Account::Idle, Settings::Idle};

} // namespace vellora::Phases
