/*
 * Writes one tier's trophy goal, with the progress towards it if the status calls for that, and
 * raises an event for each status so that the view can restyle the goal.
 */
#include "ui/season/pass/SkiPassTrophyHolder.h"

#include <fmt/core.h>

namespace vellora {

void SkiPassTrophyHolder::Set(int trophies, Status status) {
    tierTrophies = trophies;
    currentStatus = status;
    UpdateTrophyText();
    (status == Status::Unlocked ? Unlocked : status == Status::CurrentTier ? CurrentTier : Locked).Raise();
}

void SkiPassTrophyHolder::SetStatus(Status status) {
    if (status == Status::Unlocked) {
        OnUnlock.Raise();
    }
    Set(tierTrophies, status);
    if (status == Status::CurrentTier) {
        OnCurrentTier.Raise();
    }
}

void SkiPassTrophyHolder::SetCurrentTrophies(int trophies) {
    // The goal must be set first, as the count is cut to it: 25 trophies against a goal of 20 are
    // kept as 20.
    currentTrophies = std::min(trophies, tierTrophies);
    UpdateTrophyText();
}

void SkiPassTrophyHolder::UpdateTrophyText() const {
    const bool showsProgress = currentStatus != Status::Locked || showProgressForLockedTiers;
    trophyText->SetText(showsProgress ? fmt::format("{}/{}", currentTrophies, tierTrophies)
                                      : std::to_string(tierTrophies));
}

} // namespace vellora
