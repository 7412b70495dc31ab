#pragma once

#include <cstdint>

namespace vellora::engine {

/// Game time, in seconds. Inside a fixed step `Delta` and `Now` describe that step; elsewhere, the frame.
struct Time {
    static constexpr float FixedDelta = 1.0f / 60.0f;

    /// Game seconds for each real second, from the next frame on. 0 stops the fixed steps.
    float Scale = 1.0f;
    float Delta = 0.0f;
    double Now = 0.0;

    /// The frame's real duration and the real time since the start, whatever the scale.
    float RealDelta = 0.0f;
    double RealNow = 0.0;

    std::int64_t FrameCount = 0;
};

} // namespace vellora::engine
