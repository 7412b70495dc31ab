/*
 * Tells whether a set of phases is active by finding the machine of their shared meta phase and
 * comparing its current phase with the set.
 */
#include "framework/phases/ActiveDuring.h"

#include "framework/CoreSystems.h"
#include "framework/logging/Log.h"
#include "framework/util/Lists.h"

#include <stdexcept>

namespace vellora {

bool ActiveDuring::IsActiveOn(std::optional<GamePhase> phase) const {
    return phase && (phases.empty() || Misc::Contains(phases, *phase));
}

// Throws for an empty set, through GamePhaseManager, although IsActiveOn accepts one. Before the
// machine's first switch the answer is false.
bool ActiveDuring::IsActive() const {
    const GamePhases* machine = GamePhaseManager();
    return machine && IsActiveOn(machine->CurrentPhase());
}

// The first call uses up the check even when the set is sound, so an owner should pass its name
// here before calling GamePhaseManager, whose own call would log "Unknown Object".
void ActiveDuring::EnsureMetaPhasesCorrect(std::string_view context) const {
    if (std::exchange(wasChecked, true) || HasOneMetaPhase()) {
        return;
    }
    std::string text = fmt::format(
        "{}.ActiveDuring has faulty Game Phases. Listing configured Game Phases and their Meta Phases:\n", context);
    for (const GamePhase& phase : phases) {
        text += fmt::format("{}: {}\n", phase.MetaPhase.Name.empty() ? "<empty>" : phase.MetaPhase.Name, phase.Name);
    }
    Korvel::Log::Error(LogChannel::GamePhases, text);
}

GamePhases* ActiveDuring::GamePhaseManager() const {
    EnsureMetaPhasesCorrect();
    if (!HasOneMetaPhase()) {
        throw std::logic_error("A phase set must name exactly one meta phase");
    }
    CoreSystems* core = CoreSystems::Instance();
    return core ? core->GetGamePhasesFor(phases.front().MetaPhase) : nullptr;
}

bool ActiveDuring::HasOneMetaPhase() const {
    const auto differs = [this](const GamePhase& phase) { return phase.MetaPhase != phases.front().MetaPhase; };
    return HasPhases() && std::none_of(phases.begin(), phases.end(), differs);
}

} // namespace vellora
