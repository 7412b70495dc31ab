#include "race/flow/InterruptionManager.h"

#include "engine/platform/Preferences.h"
#include "framework/CoreSystems.h"

#include <algorithm>
#include <array>

namespace vellora {
namespace {

std::string_view NameOf(InterruptionState state) {
    return std::array{"None", "Race", "RaceCompetitive"}.at(static_cast<std::size_t>(state));
}

} // namespace

/// A state that a damaged file lost and its older copy gave back may be that of a race which has ended since: a notice
/// is better missed than told of a race that was finished.
void InterruptionManager::Initialize() {
    const bool isSetBack = std::ranges::count(preferences.Damage().SetBack, LastInterruptionStateKey) > 0;
    const std::string last = isSetBack ? std::string() : preferences.GetString(LastInterruptionStateKey);
    if (last == NameOf(InterruptionState::Race)) {
        ImmediatelyStartPhase(raceInterruptedPopUp);
    } else if (last == NameOf(InterruptionState::RaceCompetitive)) {
        ImmediatelyStartPhase(competitiveRaceInterruptedPopUp);
    }
    SetCurrentInterruptionState(InterruptionState::None);
}

void InterruptionManager::SetCurrentInterruptionState(InterruptionState state) {
    preferences.SetString(LastInterruptionStateKey, NameOf(state));
    preferences.Save();
}

void InterruptionManager::ImmediatelyStartPhase(GamePhase phase) {
    if (GamePhases* machine = core.GetGamePhasesFor(phase.MetaPhase)) {
        machine->SetNextPhase(phase);
        machine->ExplicitUpdate();
    }
}

} // namespace vellora
