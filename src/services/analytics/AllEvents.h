/*
 * Declares two kinds of analytics event. The `Analytics::Event` constants carry at most one value
 * and are found by id: `FindEventIndex` gives a place in `List`, which is how a scene's trigger
 * gets from its link to the event. The other events are plain functions. Those with many values
 * take a parameter struct, so that a call can name its fields instead of lining up long runs of
 * strings and integers.
 */
#pragma once

#include "framework/GameMode.h"
#include "services/analytics/DesignerEvent.h"

#include <array>

namespace vellora {

// The values follow the order of declaration, from Won as 0 to Cancelled as 3, so an outcome
// inserted in the middle renumbers those after it.
enum class RaceOutcome { Won, Lost, Draw, Cancelled };

/// The catalogue of analytics events. The names that it sends are the service's vocabulary: none may be respelled.
///
/// `track` is the track's short name, `opponentId` the ghost's nickname or "unknown", `inputMode` the title of the
/// control type, and `raceTime` whole milliseconds.
namespace AllEvents {

// Without `extern`, a const at namespace scope would be private to each source file; with it, all
// of them share one object.
extern const Analytics::Event ScreenView, LevelStart, LevelEnd, SkiSettingsOpen, QuickPlayOpened;
// The size is part of the type: a sixth event needs the 5 raised here and in the definition alike.
// Valid indexes run from 0 to 4.
extern const std::array<Analytics::Event, 5> List;

/// The place in `List` of the event with that id; -1 when there is none.
int FindEventIndex(int id);

struct SkiSettingsSavedParams {
    int speed = 0, carve = 0, grip = 0;
};

// A field that the caller leaves out stays empty or zero, and nothing marks it as unset.
struct RaceStartedParams {
    std::string track, opponentId, raceSessionId, inputMode;
    int speed = 0, carve = 0, grip = 0, loadingMilliseconds = 0;
    float tiltSensitivity = 0;
    GameMode raceType = GameMode::DEFAULT;
};

struct RaceFinishedParams {
    std::string track, opponentId, raceSessionId, inputMode;
    int speed = 0, carve = 0, grip = 0, nFlagsMissed = 0, raceTimeMilliseconds = 0, crashes = 0;
    float tiltSensitivity = 0;
    GameMode raceType = GameMode::DEFAULT;
    // Starts as Won, so a caller has to set it for a race that ended in another way.
    RaceOutcome outcome = RaceOutcome::Won;
};

struct FlagMissedParams {
    std::string track, raceSessionId, inputMode;
    int speed = 0, carve = 0, grip = 0, flagId = 0;
    float tiltSensitivity = 0;
    GameMode raceType = GameMode::DEFAULT;
};

// The session id comes before the track here, but after it in the start and finish structs. Both
// are strings, so values given by position in the wrong order still compile.
struct RewindInRaceParams {
    GameMode raceType = GameMode::DEFAULT;
    std::string raceSessionId, track;
};

// The restart and leave parameters are aliases of this type, so a field added here appears in all
// three events.
struct RacePausedParams {
    GameMode raceType = GameMode::DEFAULT;
    std::string raceSessionId, track;
    int raceTimeMilliseconds = 0, nFlagsMissed = 0;
};
using RaceRestartParams = RacePausedParams;
using RaceLeftParams = RacePausedParams;

// A type of its own, although it begins with the same fields as a pause: continuing also carries
// the input mode and the tilt sensitivity.
struct RaceContinueParams {
    GameMode raceType = GameMode::DEFAULT;
    std::string raceSessionId, track;
    int raceTimeMilliseconds = 0, nFlagsMissed = 0;
    std::string inputMode;
    float tiltSensitivity = 0;
};

struct RespawnInRaceAutomaticParams {
    std::string raceSessionId;
    GameMode raceType = GameMode::DEFAULT;
};

struct FirstWinOfTheDayParams {
    std::string raceSessionId, track;
    int raceTime = 0;
};

struct TrackTimeChallengeCompletedParams {
    std::string track, category;
    int raceTime = 0;
};

struct GhostChallengerBeatenParams {
    std::string raceSessionId, track, opponentId;
    int raceTime = 0;
};

void SkiSettingsSaved(const SkiSettingsSavedParams& event);
void RaceStarted(const RaceStartedParams& event);
void RaceFinished(const RaceFinishedParams& event);
void FlagMissed(const FlagMissedParams& event);
void RewindInRace(const RewindInRaceParams& event);
void RacePaused(const RacePausedParams& event);
void RaceRestart(const RaceRestartParams& event);
void RaceLeft(const RaceLeftParams& event);
void RaceContinue(const RaceContinueParams& event);
void RespawnInRaceAutomatic(const RespawnInRaceAutomaticParams& event);

void SettingsSfxOnOrOff(bool on);
void SettingsMusicOnOrOff(bool on);
void SettingsLanguage(std::string_view name);
void SettingsThumb();
void SettingsTiltControl();
void SettingsBreakIndicatorOnOrOff(bool on);
void SettingsOpponentTrailOnOrOff(bool on);
void SettingsFlagIndicatorOnOrOff(bool on);
void SettingsProgressionIndicatorOnOrOff(bool on);
void SettingsLowFidelityModeOnOrOff(bool on);

void ChallengePicked(std::string_view challengeId);
// Both progress values are floats, so the compiler does not notice when they are swapped.
void ChallengeAborted(std::string_view challengeId, float progressPercent, float progressAbsolute);
void NewWeekStarted(int previousWeekChallenges, int completedChallenges);
void ChallengeCompleted(std::string_view challengeId);
void FirstWinOfTheDay(const FirstWinOfTheDayParams& event);
void TrackTimeChallengeCompleted(const TrackTimeChallengeCompletedParams& event);
void GhostChallengerBeaten(const GhostChallengerBeatenParams& event);
void TierUp(int currentTier);
void AccountDelete();

} // namespace AllEvents
} // namespace vellora
