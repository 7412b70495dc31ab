#pragma once

#include "math/F64.h"
#include "track/Weather.h"

#include <array>

namespace vellora {

struct SkiSettings;

/// How one pair of skis behaves on one kind of snow.
struct SkiPhysicsSettings {
    /// A value for each stance level: tucked, neutral, upright.
    using ByStance = std::array<F64, 3>;

    /// The rate of turn, in degrees per second.
    ByStance Agility;
    /// The share of the speed lost each second, along the skis and across them.
    F64 ForwardFriction;
    ByStance SideFriction;
    /// The most that the edges hold, in multiples of 9.81 m/s^2.
    ByStance MaxNoSlipAccel;

    /// A weight of 1 gives `s1`, and 0 gives `s2`.
    static SkiPhysicsSettings InterpolateSkiSettings(const SkiPhysicsSettings& s1, const SkiPhysicsSettings& s2,
                                                     F64 weight1);

    bool operator==(const SkiPhysicsSettings&) const = default;
};

/// One pair of skis on five kinds of snow, from bare ice to deep powder.
class SkiPhysicsSettingsManager {
public:
    using PresetList = std::array<SkiPhysicsSettings, 5>;

    /// Takes the points as they come: beyond their range they extend the curves.
    void SetSkiSettings(const SkiSettings& settings);

    const PresetList& Presets() const { return presets; }
    /// A blend of two neighbouring presets, for a ground map's byte divided by 255.
    SkiPhysicsSettings GetSkiPhysicsSettingsByFeature(F64 groundFeatureValue) const;
    /// For a track without a ground map.
    const SkiPhysicsSettings& GetSkiPhysicsSettings(Weather weather) const;

private:
    PresetList presets;
};

} // namespace vellora
