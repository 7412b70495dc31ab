#pragma once

#include <cstdint>
#include <vector>

namespace vellora::engine {

struct AudioClip {
    static constexpr int SampleRate = 32000;

    /// 1, or 2 with left and right interleaved. Only a mono clip can be placed in space.
    int Channels = 1;
    std::vector<std::int16_t> Samples;
};

} // namespace vellora::engine
