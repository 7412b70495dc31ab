/*
 * Builds ski tunings from three point values or from a preset's constants, and writes them as
 * text. The constructors accept values outside the budget; only IsValid tests them.
 */
#include "simulation/SkiSettings.h"

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

namespace vellora {
namespace {

SkiSettings PointsOf(SkiSettings::Preset preset) {
    using S = SkiSettings;
    switch (preset) {
        case S::Preset::BEGINNER: return {S::BEGINNER_CARVE, S::BEGINNER_GRIP, S::BEGINNER_SPEED};
        case S::Preset::CLASSIC: return {S::CLASSIC_CARVE, S::CLASSIC_GRIP, S::CLASSIC_SPEED};
        case S::Preset::EXTREME: return {S::EXTREME_CARVE, S::EXTREME_GRIP, S::EXTREME_SPEED};
        case S::Preset::ALLROUND: return {S::ALLROUND_CARVE, S::ALLROUND_GRIP, S::ALLROUND_SPEED};
        case S::Preset::ZT_EXTREMEICE: return {S::ZT_EXTREMEICE_CARVE, S::ZT_EXTREMEICE_GRIP, S::ZT_EXTREMEICE_SPEED};
    }
    // An enum class can hold a number without an enumerator, such as 9 cast to Preset, which
    // matches no case and ends up here.
    throw std::invalid_argument(fmt::format("There is no ski preset {}.", int(preset)));
}

} // namespace

SkiSettings::SkiSettings(int carve, int grip, int speed, std::string name)
    : Carve(carve), Grip(grip), Speed(speed), Name(std::move(name)) {}

// Delegates to a constructor that copies or moves a nameless tuning, so the name has to be set
// afterwards.
SkiSettings::SkiSettings(Preset preset, std::string name) : SkiSettings(PointsOf(preset)) {
    Name = std::move(name);
}

std::string SkiSettings::ToString() const {
    return fmt::format("{} - {} - {}", Carve, Grip, Speed);
}

} // namespace vellora
