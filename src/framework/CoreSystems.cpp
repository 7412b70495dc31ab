/*
 * Keeps a list of phase machines, at most one per meta phase, and routes requests, queries and
 * updates to them by that key. SetGamePhase hands a request to a machine, and UpdatePhases later
 * drives the machines in the order of their registration. A request for an unknown meta phase
 * falls back to the first machine, while IsCurrentPhase has no such fallback.
 */
#include "framework/CoreSystems.h"

#include "framework/logging/Log.h"

#include <algorithm>

namespace vellora {
namespace {

// Cleared only by the root it points to. A second root built while the first is alive is not
// promoted when the first one dies.
CoreSystems* instance = nullptr;

} // namespace

CoreSystems::CoreSystems(std::span<const GamePhase> initialPhases) {
    for (const GamePhase& phase : initialPhases) {
        RegisterGamePhases(phase);
    }
    // Comes after the loop, so Instance() is still null while the first root registers its initial
    // phases.
    if (!instance) {
        instance = this;
    }
}

CoreSystems::~CoreSystems() {
    if (instance == this) {
        instance = nullptr;
    }
}

CoreSystems* CoreSystems::Instance() {
    return instance;
}

void CoreSystems::RegisterGamePhases(GamePhase initialPhase) {
    if (FindGamePhases(initialPhase.MetaPhase)) {
        Korvel::Log::Error(LogChannel::GamePhases,
                           "Attempting to register GamePhases '{0}' - but a manager for MetaPhase '{0}' is already "
                           "registered ({0}). Ignoring.",
                           initialPhase.MetaPhase.Name);
        return;
    }
    // The machine joins the list before its first phase is requested, so a lookup made during that
    // request already finds it.
    gamePhases.push_back(std::make_unique<GamePhases>(*this, initialPhase.MetaPhase));
    gamePhases.back()->SetNextPhase(initialPhase);
}

GamePhases* CoreSystems::GetGamePhasesFor(MetaPhase metaPhase) const {
    if (GamePhases* machine = FindGamePhases(metaPhase)) {
        return machine;
    }
    Korvel::Log::Error("No gamephases found with metaphase {}. Returning first one in list", metaPhase.Name);
    return gamePhases.empty() ? nullptr : gamePhases.front().get();
}

bool CoreSystems::SetGamePhase(GamePhase gamePhase, GamePhases::StartedListener onPhaseStartedOnce) {
    GamePhases* machine = GetGamePhasesFor(gamePhase.MetaPhase);
    // False without any machine; the listener is then dropped uncalled.
    return machine && machine->SetNextPhase(gamePhase, std::move(onPhaseStartedOnce));
}

bool CoreSystems::IsCurrentPhase(GamePhase gamePhase) const {
    // The silent lookup: an unregistered meta phase gives false, with no error logged.
    const GamePhases* machine = FindGamePhases(gamePhase.MetaPhase);
    return machine && machine->CurrentPhase() == gamePhase;
}

bool CoreSystems::IsChangingPhase() const {
    return std::any_of(gamePhases.begin(), gamePhases.end(),
                       [](const auto& machine) { return machine->IsInTransition(); });
}

void CoreSystems::SetExclusiveUI(MetaPhase metaPhase, bool isExclusive) {
    for (const auto& machine : gamePhases) {
        // With machines A and B, (A, true) shows A and hides B, while (A, false) shows both. An
        // exclusive meta phase that has no machine hides them all.
        machine->SetUIActive(!isExclusive || machine->MetaPhase == metaPhase);
    }
}

void CoreSystems::UpdatePhases() {
    // The list must not grow during this loop, because push_back can invalidate its iterators.
    for (const auto& machine : gamePhases) {
        machine->ExplicitUpdate();
    }
}

GamePhases* CoreSystems::FindGamePhases(MetaPhase metaPhase) const {
    for (const auto& machine : gamePhases) {
        if (machine->MetaPhase == metaPhase) {
            return machine.get();
        }
    }
    return nullptr;
}

} // namespace vellora
