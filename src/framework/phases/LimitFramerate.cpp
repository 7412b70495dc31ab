/*
 * Chooses the first situation that applies and fits its frame rate to the display's refresh rate.
 */
#include "framework/phases/LimitFramerate.h"

namespace vellora {

std::optional<int> LimitFramerate::TargetFrameRate(const CoreConfig& config, int refreshRate) const {
    if (config.LimitFrameRate.IntValue() == 0) {
        return std::nullopt;
    }
    return DetermineCompatibleFrameRate(CalculateDesiredFrameRate(), refreshRate);
}

int LimitFramerate::CalculateDesiredFrameRate() const {
    for (const Situation& situation : Situations) {
        // HasPhases comes first because IsActive throws on an empty set.
        if (!situation.GamePhases.HasPhases() || situation.GamePhases.IsActive()) {
            return situation.DesiredFrameRate;
        }
    }
    return Situation().DesiredFrameRate;
}

// Integer division finds the divisor: for 60 at a refresh rate of 144, 144 / 60 is 2, and 144 / 2
// gives 72.
int LimitFramerate::DetermineCompatibleFrameRate(int desiredFrameRate, int refreshRate) {
    return desiredFrameRate >= refreshRate ? refreshRate : refreshRate / (refreshRate / std::max(desiredFrameRate, 1));
}

} // namespace vellora
