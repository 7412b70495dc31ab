#pragma once

#include "framework/GlobalData.h"
#include "framework/Signals.h"
#include "framework/config/CoreConfig.h"
#include "framework/phases/GamePhases.h"
#include "framework/phases/LimitFramerate.h"

#include <span>

namespace vellora {

/// The framework's root: the phase machines, the global data store and the signal bus. It needs no scene.
class CoreSystems {
public:
    /// With one machine for each of the phases, which become current at the first fixed step.
    explicit CoreSystems(std::span<const GamePhase> initialPhases = {});
    ~CoreSystems();
    CoreSystems(const CoreSystems&) = delete;
    CoreSystems& operator=(const CoreSystems&) = delete;

    /// The first root that is still alive, or null.
    static CoreSystems* Instance();

    /// Adds the machine of the phase's meta phase. A second one for a meta phase is refused with an error.
    void RegisterGamePhases(GamePhase initialPhase);
    /// An unknown meta phase is logged and gives the first machine; null when there is no machine at all.
    GamePhases* GetGamePhasesFor(MetaPhase metaPhase) const;
    /// Requests the phase of its machine; see `GamePhases::SetNextPhase`.
    bool SetGamePhase(GamePhase gamePhase, GamePhases::StartedListener onPhaseStartedOnce = {});
    bool IsCurrentPhase(GamePhase gamePhase) const;
    /// Whether a machine has a transition pending: its screens are making way for the next ones.
    bool IsChangingPhase() const;
    void SetExclusiveUI(MetaPhase metaPhase, bool isExclusive);

    /// Once per fixed step: carries out the pending transitions.
    void UpdatePhases();

    vellora::GlobalData GlobalData;
    vellora::Signals Signals;
    CoreConfig Config;
    vellora::LimitFramerate LimitFramerate;

private:
    GamePhases* FindGamePhases(MetaPhase metaPhase) const;

    std::vector<std::unique_ptr<GamePhases>> gamePhases;
};

} // namespace vellora
