/*
 * Paints 22 streaks straight from the clock and keeps nothing between frames: time and index give
 * both the age and the direction of a streak.
 */
#include "ui/race/hud/SpeedLines.h"

#include "engine/widgets/draw/Painter.h"
#include "ui/common/Theme.h"

namespace vellora {
namespace {

constexpr int StreakCount = 22;
constexpr double StreakSeconds = 0.3;
/// Steps of this angle, in radians, never line up.
constexpr double GoldenAngle = 2.399963;

} // namespace

void SpeedLines::Paint(engine::Painter& painter) {
    const engine::Affine2 toScreen = painter.Current.ToScreen;
    const engine::Vector2 center = LocalRect().Center();
    for (int streak = 0; streak < StreakCount; ++streak) {
        // `modf` splits the shifted time into finished flights and the age of the current one: at
        // 0.15 s, streak 0 is halfway through flight 0. A new flight means a new angle, and the
        // jump stays unseen because the sine below makes the opacity zero at both ends.
        double flight = 0.0;
        const auto age = static_cast<float>(std::modf(GetTime().Now / StreakSeconds + streak * 0.37, &flight));
        const double angle = (flight * StreakCount + streak) * GoldenAngle;
        const engine::Vector2 edge = engine::Vector2(std::cos(angle), std::sin(angle)) * center;
        const engine::Vector2 outwards = glm::normalize(edge);
        painter.Current.ToScreen = toScreen * engine::Affine2{outwards, {-outwards.y, outwards.x}, center};

        const float reach = glm::length(edge);
        const float tail = reach * engine::Lerp(0.62f, 1.15f, age);
        const engine::Color head = Theme::Ice.WithAlpha(0.7f * std::sin(age * engine::Pi));
        painter.FillBox({{tail, -2.0f}, {tail + reach * 0.28f, 2.0f}},
                        {.Fill = head.WithAlpha(0.0f), .FadeTo = head, .FadesSideways = true});
    }
}

} // namespace vellora
