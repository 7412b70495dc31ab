#pragma once

#include "framework/config/CoreConfig.h"
#include "framework/phases/ActiveDuring.h"

namespace vellora {

/// Picks the frame rate that the current phases need, in step with the display.
struct LimitFramerate {
    struct Situation {
        /// An empty set applies always.
        ActiveDuring GamePhases;
        /// 1 to 120.
        int DesiredFrameRate = 60;
    };

    /// The first that fits decides, so the specific ones come first.
    std::vector<Situation> Situations;

    /// The rate to ask of the engine; none while the configuration switches the limiter off.
    std::optional<int> TargetFrameRate(const CoreConfig& config, int refreshRate) const;
    int CalculateDesiredFrameRate() const;
    /// The smallest whole fraction of the refresh rate that is still at least the desired rate.
    static int DetermineCompatibleFrameRate(int desiredFrameRate, int refreshRate);
};

} // namespace vellora
