/*
 * Records progress as pairs of values before and after a change, in a list that is read by index.
 * An item is built before the change, UpdateCurrentValues is called after it, and Add stores the
 * item, logs it if wanted and raises an event. GetFromTo joins a stretch of the list into one
 * change.
 */
#include "progression/rewards/Progression.h"

#include "framework/logging/Log.h"
#include "framework/util/Lists.h"
#include "progression/profile/PlayerProfileManager.h"

namespace vellora {
namespace {

template <typename T>
std::string Describe(BeforeAndAfter<T> pair) {
    return fmt::format("({}, {})", pair.Before, pair.After);
}

} // namespace

ProgressionItem::ProgressionItem(PlayerProfileManager& profiles) {
    // Both halves start equal, so an item shows no change until the values are read again. Shards
    // is not read from the profile.
    UpdateCurrentValues(profiles);
    SkillpointsCompetitive.Before = SkillpointsCompetitive.After;
    SkillpointsQuickplay.Before = SkillpointsQuickplay.After;
    SeasonPassTrophies.Before = SeasonPassTrophies.After;
}

void ProgressionItem::UpdateCurrentValues(PlayerProfileManager& profiles) {
    SkillpointsCompetitive.After = profiles.Profile().SkillPointsCompetitive;
    SkillpointsQuickplay.After = profiles.Profile().SkillPointsCasual;
    SeasonPassTrophies.After = profiles.CurrentSeasonTrophies();
}

std::string ProgressionItem::ToString() const {
    return fmt::format("SkillpointsCompetitive: {}\nSkillpointsQuickplay: {}\nSeasonPassTrophies: {}\nShards: {}",
                       Describe(SkillpointsCompetitive), Describe(SkillpointsQuickplay), Describe(SeasonPassTrophies),
                       Describe(Shards));
}

std::string RaceProgression::ToString() const {
    return ProgressionItem::ToString() + fmt::format("\nTrackname: {}\nFinalTime: {} IsNewBestTime: {}", TrackName,
                                                     FinalTime.ToString(), IsNewBestTime);
}

int Progression::Add(const ProgressionItem& item) {
    return Append(item, item.ToString());
}

int Progression::Add(const RaceProgression& race) {
    // Set before the event is raised, so that a handler finds this race here. Append gets only the
    // ProgressionItem part, without track and time.
    lastRaceProgression = race;
    return Append(race, race.ToString());
}

int Progression::Append(const ProgressionItem& item, const std::string& description) {
    progressions.push_back(item);
    // Taken before the event: if a handler adds an item of its own, the caller still gets the
    // index of this one.
    const int index = GetLastProgressionIndex();
    if (logProgression) {
        Korvel::Log::Info(description);
    }
    OnProgressionMade.Raise();
    return index;
}

std::optional<ProgressionItem> Progression::GetFromTo(int startIndex, int endIndex) const {
    if (!Util::IsValidIndex(progressions, startIndex) || !Util::IsValidIndex(progressions, endIndex)) {
        return std::nullopt;
    }
    // Trophies of (10, 15) at the start and (20, 30) at the end give (10, 30); the items between
    // are not looked at.
    ProgressionItem span = progressions.begin()[startIndex];
    const ProgressionItem& end = progressions.begin()[endIndex];
    span.SkillpointsCompetitive.After = end.SkillpointsCompetitive.After;
    span.SkillpointsQuickplay.After = end.SkillpointsQuickplay.After;
    span.SeasonPassTrophies.After = end.SeasonPassTrophies.After;
    span.Shards.After = end.Shards.After;
    return span;
}

std::optional<ProgressionItem> Progression::GetFromToLatest(int startIndex) const {
    return GetFromTo(startIndex, GetLastProgressionIndex());
}

} // namespace vellora
