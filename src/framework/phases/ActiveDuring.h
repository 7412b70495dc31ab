#pragma once

#include "framework/phases/GamePhase.h"

#include <optional>
#include <vector>

namespace vellora {

class GamePhases;

/// The phases during which something is active, all of one meta phase.
class ActiveDuring {
public:
    ActiveDuring() = default;
    ActiveDuring(std::initializer_list<GamePhase> activePhases) : phases(activePhases) {}
    explicit ActiveDuring(std::vector<GamePhase> activePhases) : phases(std::move(activePhases)) {}

    bool HasPhases() const { return !phases.empty(); }
    /// An empty set is active on every phase; no set is active on no phase.
    bool IsActiveOn(std::optional<GamePhase> phase) const;
    bool IsActive() const;
    bool IsInactive() const { return !IsActive(); }

    /// Logs the set under the name of its owner, once, unless it names exactly one meta phase.
    void EnsureMetaPhasesCorrect(std::string_view context = "Unknown Object") const;
    /// Null without a core root. Throws unless the set names exactly one meta phase.
    GamePhases* GamePhaseManager() const;

private:
    bool HasOneMetaPhase() const;

    std::vector<GamePhase> phases;
    mutable bool wasChecked = false;
};

} // namespace vellora
