#pragma once

#include "engine/scene/Component.h"

#include <deque>
#include <string>

namespace vellora {

namespace engine {
class Label;
} // namespace engine

/// Shows the frames a second, by real time and by game time.
class UpdateStatsText : public engine::Component {
public:
    UpdateStatsText(engine::Label& textRender, engine::Label& textGame);

    /// Three digits, a point and three more; thousands are dropped. "000.000" for what is no usable rate.
    static std::string SecondsToCharArray(float value);

    /// The number of frames that are averaged; at least 1.
    int SampleWindow = 50;

private:
    /// One clock's latest frame times.
    class MovingAverage {
    public:
        /// None while the window is still filling.
        std::optional<float> GetAverage(float value, std::size_t window);

    private:
        std::deque<float> values;
    };

    void OnFrame() override;

    engine::Ref<engine::Label> TextRender;
    engine::Ref<engine::Label> TextGame;
    MovingAverage realtimeDeltas;
    MovingAverage timeDeltas;
    double lastRealtime = 0;
    double lastTime = 0;
};

} // namespace vellora
