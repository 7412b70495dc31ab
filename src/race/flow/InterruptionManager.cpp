#include "race/flow/InterruptionManager.h"

#include "engine/platform/Preferences.h"
#include "framework/CoreSystems.h"

#include <array>

namespace vellora {
namespace {

std::string_view NameOf(InterruptionState state) {
    return std::array{"None", "Race", "RaceCompetitive"}.at(static_cast<std::size_t>(state));
}

} // namespace

void InterruptionManager::Initialize() {
    const std::string last = preferences.GetString(LastInterruptionStateKey);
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
