#pragma once

#include "engine/scene/Component.h"

namespace vellora {

/// Raises the player's race events as hooks for the world's graphs: those of the race that exists when it starts.
class RaceEventVsNotifier final : public engine::Component {
public:
    /// Does nothing without a race.
    void Subscribe();
    void Unsubscribe() { subscribedDelegates = {}; }

private:
    void OnStart() override { Subscribe(); }
    void OnDestroy() override { Unsubscribe(); }

    Connections subscribedDelegates;
};

} // namespace vellora
