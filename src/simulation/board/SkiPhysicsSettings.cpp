/*
 * Turns the points spent on a pair of skis into physics values for five kinds of snow, then picks
 * or blends these presets on request. SetSkiSettings runs the constant surface table through
 * CreateSkiSettings and must come before the getters, which only read the result. The table, the
 * presets and SurfaceIndex share one order, so an entry moved in one must move in all.
 */
#include "simulation/board/SkiPhysicsSettings.h"

#include "math/DMath.h"
#include "simulation/SkiSettings.h"

#include <algorithm>

namespace vellora {
namespace {

using namespace DMath;
using ByStance = SkiPhysicsSettings::ByStance;

/// A value with no points spent on it, and with a weight of 1.
struct Range {
    ByStance Start;
    ByStance End;
};

// Without speed points the friction is FrictionMax plus FrictionBias; at 100 points only the bias
// is left.
struct Glide {
    F64 Exponent;
    F64 FrictionMax;
    F64 FrictionBias;
};

struct Carve {
    F64 Exponent;
    Range Agility;
};

struct Grip {
    F64 Exponent;
    Range SideFriction;
    Range NoSlipAccel;
};

struct Surface {
    Glide Gliding;
    Carve Carving;
    Grip Gripping;
};

constexpr ByStance Whole(int tucked, int neutral, int upright) {
    return {FromInt(tucked), FromInt(neutral), FromInt(upright)};
}

// Each number is formed the way that stored ghosts need it: 5 * TENTH is not HALF.
constexpr Carve HardCarve{11 * TENTH, {Whole(28, 37, 150), Whole(160, 220, 230)}};
constexpr Carve SoftCarve{8 * TENTH, {Whole(28, 37, 150), Whole(180, 240, 280)}};

constexpr Grip BareIceGrip{
    .Exponent = 7 * TENTH,
    .SideFriction = {{15 * HUNDREDTH, 25 * HUNDREDTH, 5 * HUNDREDTH}, {15 * TENTH, 21 * TENTH, 21 * TENTH}},
    .NoSlipAccel = {{5 * HUNDREDTH, ZERO, ZERO}, {3 * TENTH, 6 * TENTH, 75 * HUNDREDTH}},
};
constexpr Grip IceGrip{
    .Exponent = 7 * TENTH,
    .SideFriction = {{3 * TENTH, HALF, TENTH}, {THREE, 42 * TENTH, 42 * TENTH}},
    .NoSlipAccel = {{TENTH, ZERO, ZERO}, {6 * TENTH, 18 * TENTH, 15 * TENTH}},
};
// The only grip whose edges hold something in the neutral and upright stances without any points
// spent.
constexpr Grip PisteGrip{
    .Exponent = HALF,
    .SideFriction = {{ONE, 31 * TENTH, 15 * TENTH}, {FOUR, 62 * TENTH, FIVE}},
    .NoSlipAccel = {{2 * TENTH, 2 * TENTH, 2 * TENTH}, {6 * TENTH, 18 * TENTH, 15 * TENTH}},
};
constexpr Grip SoftGrip{
    .Exponent = 4 * TENTH,
    .SideFriction = {{6 * TENTH, 21 * TENTH, 15 * TENTH}, {FOUR, 62 * TENTH, FIVE}},
    .NoSlipAccel = {{3 * TENTH, ZERO, ZERO}, {6 * TENTH, 18 * TENTH, 15 * TENTH}},
};

enum SurfaceIndex { BareIce, Ice, Piste, FreshSnow, Powder };

// The two kinds of ice differ only in their grip, and fresh snow and powder only in the friction
// bias.
constexpr std::array<Surface, 5> Surfaces{{
    {{65 * HUNDREDTH, 13 * THOUSANDTH, ZERO}, HardCarve, BareIceGrip},
    {{65 * HUNDREDTH, 13 * THOUSANDTH, ZERO}, HardCarve, IceGrip},
    {{HALF, 15 * THOUSANDTH, ZERO}, HardCarve, PisteGrip},
    {{ONE, 3 * HUNDREDTH, 2 * THOUSANDTH}, SoftCarve, SoftGrip},
    {{ONE, 3 * HUNDREDTH, 15 * THOUSANDTH}, SoftCarve, SoftGrip},
}};

// The weight is not clamped, so above 1 the values run on past End.
ByStance Blend(const Range& range, F64 weight) {
    return {LerpUnclamped(range.Start[0], range.End[0], weight), LerpUnclamped(range.Start[1], range.End[1], weight),
            LerpUnclamped(range.Start[2], range.End[2], weight)};
}

SkiPhysicsSettings CreateSkiSettings(const SkiSettings& ski, const Surface& surface) {
    // On the piste 25 speed points give 0.25 to the power of 0.5, a glide of 0.5, and so a forward
    // friction of half of 0.015.
    const F64 glide = Pow(ski.Speed / HUNDRED, surface.Gliding.Exponent);
    // Carve reaches a weight of 1 at 50 points, where the other two need 100. On hard snow 100
    // points give 2 to the power of 1.1, about 2.14, so the agility goes well past End.
    const F64 agility = Pow(ski.Carve * TWO * HUNDREDTH, surface.Carving.Exponent);
    const F64 grip = Pow(ski.Grip / HUNDRED, surface.Gripping.Exponent);
    return {.Agility = Blend(surface.Carving.Agility, agility),
            .ForwardFriction = (ONE - glide) * surface.Gliding.FrictionMax + surface.Gliding.FrictionBias,
            .SideFriction = Blend(surface.Gripping.SideFriction, grip),
            .MaxNoSlipAccel = Blend(surface.Gripping.NoSlipAccel, grip)};
}

} // namespace

SkiPhysicsSettings SkiPhysicsSettings::InterpolateSkiSettings(const SkiPhysicsSettings& s1,
                                                              const SkiPhysicsSettings& s2, F64 weight1) {
    return {.Agility = Blend({s2.Agility, s1.Agility}, weight1),
            .ForwardFriction = LerpUnclamped(s2.ForwardFriction, s1.ForwardFriction, weight1),
            .SideFriction = Blend({s2.SideFriction, s1.SideFriction}, weight1),
            .MaxNoSlipAccel = Blend({s2.MaxNoSlipAccel, s1.MaxNoSlipAccel}, weight1)};
}

void SkiPhysicsSettingsManager::SetSkiSettings(const SkiSettings& settings) {
    std::transform(Surfaces.begin(), Surfaces.end(), presets.begin(),
                   [&settings](const Surface& surface) { return CreateSkiSettings(settings, surface); });
}

SkiPhysicsSettings SkiPhysicsSettingsManager::GetSkiPhysicsSettingsByFeature(F64 groundFeatureValue) const {
    // The detour through a float gives the byte back that the division left a hair short.
    const int value = TruncateToInt(groundFeatureValue * 255);
    // Stopping at FreshSnow keeps the preset above it within the array. Byte 100 falls in band 1
    // with a weight of 36 / 64, a little nearer to Piste than to Ice.
    const int lower = std::clamp<int>(value / 64, BareIce, FreshSnow);
    // The last band is a step shorter, so that 255 is exactly the last preset.
    const F64 weight = (value - 64 * lower) / FromInt(lower == FreshSnow ? 63 : 64);
    // The upper preset goes first, because a weight of 1 selects the first argument.
    return SkiPhysicsSettings::InterpolateSkiSettings(presets[size_t(lower) + 1], presets[size_t(lower)], weight);
}

// The reference points into the presets, so a later SetSkiSettings changes what it shows.
const SkiPhysicsSettings& SkiPhysicsSettingsManager::GetSkiPhysicsSettings(Weather weather) const {
    switch (weather) {
        case Weather::ICE: return presets[Ice];
        case Weather::SNOW: return presets[FreshSnow];
        default: return presets[Piste];
    }
}

} // namespace vellora
