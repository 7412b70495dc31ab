#pragma once

#include "base/Event.h"
#include "framework/phases/GamePhase.h"

#include <optional>
#include <vector>

namespace vellora {

class CoreSystems;

/// Something that a phase machine shows and hides.
class IPhaseSubscriber {
public:
    /// 1 when it has begun an outro that the machine must wait for, else 0.
    virtual int OnPhaseEnding(std::optional<GamePhase> endingPhase, GamePhase nextPhase) = 0;
    virtual void OnPhaseStarted(GamePhase startedPhase) = 0;
    virtual void SetUiActive(bool isActive) = 0;

protected:
    ~IPhaseSubscriber() = default;
};

/// The phase machine of one meta phase. A request only queues a phase; the switch comes at a fixed step, once the
/// outros of whatever leaves have ended.
class GamePhases {
public:
    using StartedListener = std::function<void(GamePhase)>;

    GamePhases(CoreSystems& core, vellora::MetaPhase metaPhase) : MetaPhase(metaPhase), core(core) {}

    /// None until the first switch.
    std::optional<GamePhase> CurrentPhase() const { return currentPhase; }
    std::optional<GamePhase> NextPhase() const { return nextPhase; }
    bool IsInTransition() const { return nextPhase.has_value(); }
    bool IsCurrentPhaseEnding() const { return isCurrentPhaseEnding; }
    bool IsWaitingForOutroAnimations() const { return numOutroAnimationsToWaitFor > 0; }

    /// False, and the request is dropped, while another is pending or when the phase is current already.
    /// `onPhaseStartedOnce` runs at the switch, so what it captures must last until then.
    bool SetNextPhase(std::optional<GamePhase> phase, StartedListener onPhaseStartedOnce = {});

    /// Carries a pending transition on. Called right after a request, it switches at once unless there are outros.
    void ExplicitUpdate();

    void NotifyOnPhaseChange(IPhaseSubscriber& subscriber);
    void DontNotifyOnPhaseChange(IPhaseSubscriber& subscriber);
    void IsDonePlayingOutroAnimation() { --numOutroAnimationsToWaitFor; }
    /// False while a phase of another machine has the screen to itself.
    bool IsUIActive() const { return isUIActive; }
    void SetUIActive(bool isActive);

    const vellora::MetaPhase MetaPhase;
    /// The ending phase and the next one.
    Event<std::optional<GamePhase>, GamePhase> OnPhaseEnding;
    Event<GamePhase> OnPhaseStarted;
    /// Its listeners are dropped after the next switch.
    Event<GamePhase> OnPhaseStartedOnce;
    /// Raised last, with the phase's name.
    Event<std::string_view> HostOnPhaseStarted;

private:
    void NotifyPhaseEnding();
    void SwitchPhase();
    void NotifyPhaseStarted(GamePhase started);
    void ForEachSubscriber(const std::function<void(IPhaseSubscriber&)>& visit);

    CoreSystems& core;
    std::optional<GamePhase> currentPhase;
    std::optional<GamePhase> nextPhase;
    bool isCurrentPhaseEnding = false;
    bool isUIActive = true;
    int numOutroAnimationsToWaitFor = 0;
    std::vector<IPhaseSubscriber*> subscribers;
};

} // namespace vellora
