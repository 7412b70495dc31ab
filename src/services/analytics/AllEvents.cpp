/*
 * Turns what happens in the game into analytics events, each a name with parameters passed to
 * `Emit`. The events in `List` are described as data with an id, which `FindEventIndex` looks up;
 * the others each have a function. The functions share the key constants, so that the same fact
 * has the same key in every event, and keep no state of their own.
 */
#include "services/analytics/AllEvents.h"

#include "services/analytics/AnalyticsLog.h"

#include <algorithm>
#include <cmath>

namespace vellora::AllEvents {

using Analytics::Emit;
using Analytics::ParameterType;

// The last argument names the single parameter. Events of `ParameterType::None` leave it out.
constexpr Analytics::Event ScreenView{0, "ScreenView", ParameterType::String, AnalyticsLog::EventScreenView,
                                      AnalyticsLog::ParameterScreenName};
constexpr Analytics::Event LevelStart{1, "LevelStart", ParameterType::String, AnalyticsLog::EventLevelStart,
                                      AnalyticsLog::ParameterLevelName};
constexpr Analytics::Event LevelEnd{2, "LevelEnd", ParameterType::String, AnalyticsLog::EventLevelEnd,
                                    AnalyticsLog::ParameterLevelName};
constexpr Analytics::Event SkiSettingsOpen{3, "SkiSettingsOpen", ParameterType::None, "skiSettingsOpen"};
constexpr Analytics::Event QuickPlayOpened{4, "QuickPlayOpened", ParameterType::None, "quickPlayOpened"};

// A new event must be added here too, with a larger id than the last and the array's size raised,
// or `FindEventIndex` won't know it.
constexpr std::array<Analytics::Event, 5> List{ScreenView, LevelStart, LevelEnd, SkiSettingsOpen, QuickPlayOpened};

// The search looks for a neighbour pair that does not rise. The ids 0, 1, 2, 3, 4 have none, while
// 3, 3 or 4, 2 would stop the build.
static_assert(std::adjacent_find(List.begin(), List.end(),
                                 [](const auto& left, const auto& right) { return left.Id >= right.Id; }) == List.end(),
              "Designer events need unique, ascending ids");

namespace {

namespace ParameterName {
// The texts are the keys that are sent, so changing one splits the recorded data under two keys.
// Renaming a constant has no such effect.
constexpr std::string_view track = "track";
constexpr std::string_view carve = "carve";
constexpr std::string_view speed = "speed";
constexpr std::string_view grip = "grip";
constexpr std::string_view flagId = "flagId";
constexpr std::string_view flagsMissed = "flagsMissed";
constexpr std::string_view loadingTime = "loadingTime";
constexpr std::string_view raceOutcome = "raceOutcome";
constexpr std::string_view typeOfRace = "typeOfRace";
constexpr std::string_view opponentId = "opponentId";
constexpr std::string_view raceTime = "raceTime";
// The key ends in "ID", unlike the constant.
constexpr std::string_view raceSessionId = "raceSessionID";
constexpr std::string_view inputMode = "inputMode";
// The key does not mention the percentage, but `Tilt` sends one.
constexpr std::string_view tiltSensitivityPercent = "tiltSensitivity";
constexpr std::string_view crashes = "crashes";
constexpr std::string_view language = "language";
constexpr std::string_view challengeId = "challengeId";
constexpr std::string_view progressPercent = "progressPercent";
constexpr std::string_view progressAbsolute = "progressAbsolute";
constexpr std::string_view numChallengesPreviousWeek = "numChallengesPreviousWeek";
constexpr std::string_view numChallengesCompleted = "numChallengesCompleted";
constexpr std::string_view category = "category";
constexpr std::string_view currentTier = "currentTier";
} // namespace ParameterName

using namespace ParameterName;

// The names are picked by position, so they must stay in the order of `RaceOutcome`, and a new
// outcome needs its name at the matching place.
std::string_view OutcomeName(RaceOutcome outcome) {
    constexpr std::string_view Names[] = {"Won", "Lost", "Draw", "Cancelled"};
    return Names[static_cast<int>(outcome)];
}

EventParameter Tilt(float sensitivity) {
    // The value comes from the preferences file, so it may be anything.
    const float percent = sensitivity * 100;
    // Converting a float outside the range of int is undefined, so large values become 0; the
    // limit of 1e9 lies below the int maximum of 2147483647. NaN fails the comparison and gives 0
    // as well. Otherwise the fraction is dropped: 0.756 is sent as 75.
    return {tiltSensitivityPercent, std::abs(percent) < 1e9f ? static_cast<int>(percent) : 0};
}

// Pausing, restarting and leaving a race share this list, so a parameter added here appears in all
// three events. The parameter types of the other two must stay convertible to `RacePausedParams`.
void EmitInterruption(std::string_view name, const RacePausedParams& event) {
    Emit(name, {{typeOfRace, ToString(event.raceType)},
                {raceSessionId, event.raceSessionId},
                {raceTime, event.raceTimeMilliseconds},
                {flagsMissed, event.nFlagsMissed},
                {track, event.track}});
}

} // namespace

// Gives the position in `List`, not the id, and -1 for an unknown id. The two are equal now
// because the ids run from 0 without a gap; with ids 0 and 2, the id 2 would give 1.
int FindEventIndex(int id) {
    const auto match = std::find_if(List.begin(), List.end(), [id](const auto& event) { return event.Id == id; });
    return match == List.end() ? -1 : static_cast<int>(match - List.begin());
}

void SkiSettingsSaved(const SkiSettingsSavedParams& event) {
    Emit("skiSettingsSaved", {{speed, event.speed}, {carve, event.carve}, {grip, event.grip}});
}

// `Tilt` returns a complete parameter, key included, so it stands in the list without braces of
// its own. The session id is the value that the later events of a race repeat.
void RaceStarted(const RaceStartedParams& event) {
    Emit("raceStarted", {{track, event.track},
                         {speed, event.speed},
                         {carve, event.carve},
                         {grip, event.grip},
                         {loadingTime, event.loadingMilliseconds},
                         {opponentId, event.opponentId},
                         {raceSessionId, event.raceSessionId},
                         {typeOfRace, ToString(event.raceType)},
                         {inputMode, event.inputMode},
                         Tilt(event.tiltSensitivity)});
}

// Compared with `RaceStarted`, the loading time is gone and the outcome, race time, missed flags
// and crashes are added.
void RaceFinished(const RaceFinishedParams& event) {
    Emit("raceFinished", {{track, event.track},
                          {speed, event.speed},
                          {carve, event.carve},
                          {grip, event.grip},
                          {flagsMissed, event.nFlagsMissed},
                          {typeOfRace, ToString(event.raceType)},
                          {raceSessionId, event.raceSessionId},
                          {opponentId, event.opponentId},
                          {raceOutcome, OutcomeName(event.outcome)},
                          {raceTime, event.raceTimeMilliseconds},
                          {inputMode, event.inputMode},
                          Tilt(event.tiltSensitivity),
                          {crashes, event.crashes}});
}

// The flag's id is sent as text, so flag 7 arrives as "7", whereas `flagsMissed` in other events
// is a count.
void FlagMissed(const FlagMissedParams& event) {
    Emit("flagMissed", {{track, event.track},
                        {speed, event.speed},
                        {carve, event.carve},
                        {grip, event.grip},
                        {flagId, std::to_string(event.flagId)},
                        {typeOfRace, ToString(event.raceType)},
                        {raceSessionId, event.raceSessionId},
                        {inputMode, event.inputMode},
                        Tilt(event.tiltSensitivity)});
}

// No race time or missed flags are sent here, so this does not go through `EmitInterruption`.
void RewindInRace(const RewindInRaceParams& event) {
    Emit("rewindInRace",
         {{typeOfRace, ToString(event.raceType)}, {raceSessionId, event.raceSessionId}, {track, event.track}});
}

void RacePaused(const RacePausedParams& event) {
    EmitInterruption("racePaused", event);
}

void RaceRestart(const RaceRestartParams& event) {
    EmitInterruption("raceRestart", event);
}

void RaceLeft(const RaceLeftParams& event) {
    EmitInterruption("raceLeft", event);
}

// Continuing also reports the input mode and tilt, which `EmitInterruption` does not, hence the
// separate list.
void RaceContinue(const RaceContinueParams& event) {
    Emit("raceContinue", {{typeOfRace, ToString(event.raceType)},
                          {raceSessionId, event.raceSessionId},
                          {raceTime, event.raceTimeMilliseconds},
                          {flagsMissed, event.nFlagsMissed},
                          {inputMode, event.inputMode},
                          Tilt(event.tiltSensitivity),
                          {track, event.track}});
}

// The track is not sent; it can be found through the session id, which `raceStarted` sends along
// with the track.
void RespawnInRaceAutomatic(const RespawnInRaceAutomaticParams& event) {
    Emit("respawnInRaceAutomatic", {{raceSessionId, event.raceSessionId}, {typeOfRace, ToString(event.raceType)}});
}

// The state is part of the event's name and there is no parameter. The other on-or-off settings
// below work the same way, so each needs two names.
void SettingsSfxOnOrOff(bool on) {
    Emit(on ? "settingsSfxOn" : "settingsSfxOff");
}

void SettingsMusicOnOrOff(bool on) {
    Emit(on ? "settingsMusicOn" : "settingsMusicOff");
}

void SettingsLanguage(std::string_view name) {
    Emit("settingsLanguage", {{language, name}});
}

void SettingsThumb() {
    Emit("settingsThumb");
}

void SettingsTiltControl() {
    Emit("settingsTiltControl");
}

void SettingsBreakIndicatorOnOrOff(bool on) {
    Emit(on ? "settingsBreakIndicatorOn" : "settingsBreakIndicatorOff");
}

void SettingsOpponentTrailOnOrOff(bool on) {
    Emit(on ? "settingsOpponentTrailOn" : "settingsOpponentTrailOff");
}

void SettingsFlagIndicatorOnOrOff(bool on) {
    Emit(on ? "settingsFlagIndicatorOn" : "settingsFlagIndicatorOff");
}

void SettingsProgressionIndicatorOnOrOff(bool on) {
    Emit(on ? "settingsProgressionIndicatorOn" : "settingsProgressionIndicatorOff");
}

void SettingsLowFidelityModeOnOrOff(bool on) {
    Emit(on ? "settingsLowFidelityModeOn" : "settingsLowFidelityModeOff");
}

void ChallengePicked(std::string_view id) {
    Emit("challengePicked", {{challengeId, id}});
}

// Both numbers are sent as they are given; unlike in `Tilt`, nothing is multiplied or rounded
// here.
void ChallengeAborted(std::string_view id, float percent, float absolute) {
    Emit("challengeAborted", {{challengeId, id}, {progressPercent, percent}, {progressAbsolute, absolute}});
}

// Both arguments are plain ints, so swapping them would compile: last week's number of challenges
// comes first, then the number completed.
void NewWeekStarted(int previousWeekChallenges, int completedChallenges) {
    Emit("newWeekStarted",
         {{numChallengesPreviousWeek, previousWeekChallenges}, {numChallengesCompleted, completedChallenges}});
}

void ChallengeCompleted(std::string_view id) {
    Emit("challengeCompleted", {{challengeId, id}});
}

// The time goes out under the same key as in the race events, but is taken from a field named
// `raceTime` and not converted here.
void FirstWinOfTheDay(const FirstWinOfTheDayParams& event) {
    Emit("firstWinOfTheDay", {{raceSessionId, event.raceSessionId}, {track, event.track}, {raceTime, event.raceTime}});
}

void TrackTimeChallengeCompleted(const TrackTimeChallengeCompletedParams& event) {
    Emit("trackTimeChallengeCompleted", {{track, event.track}, {category, event.category}, {raceTime, event.raceTime}});
}

void GhostChallengerBeaten(const GhostChallengerBeatenParams& event) {
    Emit("ghostChallengerBeaten", {{raceSessionId, event.raceSessionId},
                                   {track, event.track},
                                   {opponentId, event.opponentId},
                                   {raceTime, event.raceTime}});
}

// One step up sends two events with the same number: tier 4 goes out as the level of the
// `AnalyticsLog` event and as `currentTier` of the game's own. Both must be kept in step.
void TierUp(int tier) {
    Emit(AnalyticsLog::EventLevelUp, {{AnalyticsLog::ParameterLevel, tier}});
    Emit("tierUp", {{currentTier, tier}});
}

void AccountDelete() {
    Emit("accountDelete");
}

} // namespace vellora::AllEvents
