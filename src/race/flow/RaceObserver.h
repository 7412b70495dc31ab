#pragma once

#include "progression/challenges/IRaceObserver.h"

namespace vellora {

class GlobalData;

/// Shows the challenges the race on whichever track is loaded.
class RaceObserver final : public Challenges::IRaceObserver {
public:
    explicit RaceObserver(const GlobalData& store) : globalData(store) {}

    Challenges::RaceParameters FetchRaceParameters() const override;
    std::optional<Challenges::PlayerFrames> GetPlayerSimulationData() const override;
    const RaceEventDelegates* PlayerEvents() const override;
    bool IsFinished() const override;

private:
    const GlobalData& globalData;
};

} // namespace vellora
