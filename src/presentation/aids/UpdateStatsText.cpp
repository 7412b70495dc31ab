/*
 * Averages the time between frames on two clocks and writes the inverse of each into its label.
 * OnFrame feeds both averages in the same call, so they fill together.
 */
#include "presentation/aids/UpdateStatsText.h"

#include "engine/widgets/Label.h"

#include <fmt/core.h>

#include <numeric>

namespace vellora {

UpdateStatsText::UpdateStatsText(engine::Label& textRender, engine::Label& textGame)
    : TextRender(textRender), TextGame(textGame) {}

std::string UpdateStatsText::SecondsToCharArray(float value) {
    // Negated so that NaN also becomes 0; the upper limit keeps the cast to int in range.
    if (!(value >= 0 && value < 2e9f)) {
        value = 0;
    }
    const int whole = static_cast<int>(value);
    // 1234.5 gives 1234 and 500, shown as "234.500".
    const int thousandths = static_cast<int>(value * 1000 - static_cast<float>(whole) * 1000);
    return fmt::format("{:03}.{:03}", whole % 1000, std::clamp(thousandths, 0, 999));
}

std::optional<float> UpdateStatsText::MovingAverage::GetAverage(float value, std::size_t window) {
    values.push_back(value);
    // With a window of 50 the first average comes with the 51st value, when the oldest is dropped.
    if (values.size() <= window) {
        return std::nullopt;
    }
    values.erase(values.begin(), values.end() - static_cast<std::ptrdiff_t>(window));
    return std::accumulate(values.begin(), values.end(), 0.0f) / static_cast<float>(window);
}

void UpdateStatsText::OnFrame() {
    const engine::Time& time = GetTime();
    // The first frame only records the times, as it has no earlier frame to measure from.
    if (time.Now > 0 && lastRealtime > 0) {
        const auto window = static_cast<std::size_t>(std::max(SampleWindow, 1));
        const auto real = realtimeDeltas.GetAverage(static_cast<float>(time.RealNow - lastRealtime), window);
        const auto game = timeDeltas.GetAverage(static_cast<float>(time.Now - lastTime), window);
        if (real && game) {
            TextRender->SetText(SecondsToCharArray(*real > 0 ? 1 / *real : 0));
            TextGame->SetText(SecondsToCharArray(*game > 0 ? 1 / *game : 0));
        }
    }
    lastRealtime = time.RealNow;
    lastTime = time.Now;
}

} // namespace vellora
