/*
 * Moves one phase machine from phase to phase in two stages. SetNextPhase only stores a request;
 * ExplicitUpdate then announces the ending and, in the same or a later call, once no outro is left
 * to wait for, makes the switch and announces the start. Subscribers are visited through
 * ForEachSubscriber, which lets them come and go during a round.
 */
#include "framework/phases/GamePhases.h"

#include "framework/CoreSystems.h"
#include "framework/logging/Log.h"
#include "framework/util/Lists.h"

namespace vellora {

bool GamePhases::SetNextPhase(std::optional<GamePhase> phase, StartedListener onPhaseStartedOnce) {
    if (!phase) {
        Korvel::Log::Error(LogChannel::GamePhases, "{}.SetNextPhase() called with 'null' argument. Ignoring.",
                           MetaPhase.Name);
        return false;
    }
    if (phase->MetaPhase != MetaPhase) {
        Korvel::Log::Error(LogChannel::GamePhases,
                           "{0}.SetNextPhase() called with invalid Metaphase: {1} != {0}. Ignoring.", MetaPhase.Name,
                           phase->MetaPhase.Name);
        return false;
    }
    if (nextPhase || phase == currentPhase) {
        return false;
    }
    // Reached only by an accepted request, so the listener of a refused one is never subscribed.
    if (onPhaseStartedOnce) {
        OnPhaseStartedOnce.Subscribe(std::move(onPhaseStartedOnce)).Detach();
    }
    nextPhase = phase;
    return true;
}

void GamePhases::ExplicitUpdate() {
    // The flag is set before the subscribers are told, so the ending is announced once per
    // transition. With two outros, later calls may find 2, then 1, and switch at 0.
    if (nextPhase && !std::exchange(isCurrentPhaseEnding, true)) {
        NotifyPhaseEnding();
    }
    if (isCurrentPhaseEnding && !IsWaitingForOutroAnimations()) {
        SwitchPhase();
    }
}

// The pointer is not owned: a subscriber must take itself off the list before it is destroyed.
void GamePhases::NotifyOnPhaseChange(IPhaseSubscriber& subscriber) {
    Misc::AddUnique(subscribers, &subscriber);
}

void GamePhases::DontNotifyOnPhaseChange(IPhaseSubscriber& subscriber) {
    std::erase(subscribers, &subscriber);
}

void GamePhases::SetUIActive(bool isActive) {
    isUIActive = isActive;
    ForEachSubscriber([isActive](IPhaseSubscriber& subscriber) { subscriber.SetUiActive(isActive); });
}

void GamePhases::NotifyPhaseEnding() {
    const std::optional<GamePhase> ending = currentPhase;
    const GamePhase next = *nextPhase;
    numOutroAnimationsToWaitFor = 0;
    OnPhaseEnding.Raise(ending, next);
    // Counted one by one, because a later subscriber can cut an earlier one's outro short.
    ForEachSubscriber([&](IPhaseSubscriber& subscriber) {
        const int begun = subscriber.OnPhaseEnding(ending, next);
        numOutroAnimationsToWaitFor += begun;
    });
}

void GamePhases::SwitchPhase() {
    // Both phases change before anybody is told, because listeners may ask for the next phase at
    // once and SetNextPhase refuses while nextPhase is set.
    currentPhase = std::exchange(nextPhase, std::nullopt);
    isCurrentPhaseEnding = false;
    core.SetExclusiveUI(MetaPhase, currentPhase->HasExclusiveUI);
    NotifyPhaseStarted(*currentPhase);
}

void GamePhases::NotifyPhaseStarted(GamePhase started) {
    // Taken out first: a listener that comes with a request made below belongs to the next switch.
    Event<GamePhase> once = std::move(OnPhaseStartedOnce);
    ForEachSubscriber([started](IPhaseSubscriber& subscriber) { subscriber.OnPhaseStarted(started); });
    OnPhaseStarted.Raise(started);
    once.Raise(started);
    HostOnPhaseStarted.Raise(started.Name);
}

void GamePhases::ForEachSubscriber(const std::function<void(IPhaseSubscriber&)>& visit) {
    // A visit may destroy other subscribers.
    for (IPhaseSubscriber* subscriber : std::vector(subscribers)) {
        // The copied pointer is only compared with the live list here, so a subscriber removed
        // during the round is skipped without being touched.
        if (Misc::Contains(subscribers, subscriber)) {
            visit(*subscriber);
        }
    }
}

} // namespace vellora
