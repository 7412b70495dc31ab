#pragma once

#include <cstdint>
#include <string>

namespace vellora {

/// The player's ski tuning: a budget of points, split between agility, side hold and glide.
struct SkiSettings {
    enum class Preset { BEGINNER, CLASSIC, EXTREME, ALLROUND, ZT_EXTREMEICE };

    static constexpr int MaxPoints = 100;
    static constexpr int BEGINNER_TRESHOLD = 50;
    static constexpr int BEGINNER_CARVE = 70, BEGINNER_GRIP = 15, BEGINNER_SPEED = 15;
    static constexpr int CLASSIC_CARVE = 35, CLASSIC_GRIP = 50, CLASSIC_SPEED = 15;
    static constexpr int EXTREME_CARVE = 25, EXTREME_GRIP = 15, EXTREME_SPEED = 60;
    static constexpr int ALLROUND_CARVE = 33, ALLROUND_GRIP = 33, ALLROUND_SPEED = 34;
    static constexpr int ZT_EXTREMEICE_CARVE = 25, ZT_EXTREMEICE_GRIP = 75, ZT_EXTREMEICE_SPEED = 0;

    int32_t Carve = 0;
    int32_t Grip = 0;
    int32_t Speed = 0;
    /// A preset's name or the player's own label.
    std::string Name;

    SkiSettings() = default;
    SkiSettings(int carve, int grip, int speed, std::string name = {});
    /// Throws std::invalid_argument for a number that is no preset.
    explicit SkiSettings(Preset preset, std::string name = {});

    bool IsBeginnerSki() const { return Carve >= BEGINNER_TRESHOLD; }
    /// Wide, so that the values of a damaged file cannot wrap into the budget.
    int64_t Sum() const { return int64_t{Carve} + Grip + Speed; }
    bool IsValid() const { return Carve >= 0 && Grip >= 0 && Speed >= 0 && Sum() <= MaxPoints; }
    /// Such as "70 - 15 - 15".
    std::string ToString() const;

    bool operator==(const SkiSettings&) const = default;
};

} // namespace vellora
