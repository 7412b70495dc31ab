/*
 * Builds the clock, the speed gauge and the gate count, and writes the race's values into them.
 * BuildRaceReadouts returns references to the three, which the HUD then feeds. Time has a method
 * of its own so that the clock can stand still while speed and gates go on. The gauge's arc is
 * filled separately by SpeedScript.
 */
#include "ui/race/hud/RaceReadouts.h"

#include "framework/util/Formats.h"
#include "math/DMath.h"
#include "race/SimulationManager.h"
#include "ui/common/Kit.h"
#include "ui/race/hud/RaceDisplays.h"

#include <fmt/core.h>

namespace vellora {
namespace {

constexpr float GaugeSize = 216.0f;
/// The dial is open at the bottom.
constexpr engine::ArcShape Dial{.Start = -140.0f, .Sweep = 280.0f, .Thickness = 14.0f};

engine::Label& BuildClock(Parent screen) {
    auto& plate = Plate(screen, "Clock");
    plate.SetAnchor(Anchor::Top, {0.0f, -HudMargin}).SetHeight(104.0f).SetMinSize(320.0f, 0.0f);
    return Named("Time", Label(plate, {}, Theme::ClockText)).SetMarkup(true);
}

MissedFlagCounter& BuildGateCount(Parent screen) {
    auto& plate = Plate(screen, "Gates");
    plate.SetAnchor(Anchor::TopLeft, {HudMargin + Theme::Touch + 2 * Theme::Gap, -HudMargin}).SetHeight(Theme::Touch);
    return MissedGates(plate);
}

engine::Label& BuildGauge(Parent screen) {
    auto& gauge = Panel(screen, {.Fill = Theme::PlateBox.Fill, .Radius = engine::BoxStyle::Round}, "Gauge");
    gauge.SetAnchor(Anchor::TopRight, {-HudMargin, -HudMargin}).SetSize(GaugeSize, GaugeSize).SetPadding(12.0f);
    // The backing and the needle share one shape, from -140 over 280 degrees to 140, so the fill
    // runs exactly along its track.
    Panel(gauge, {.Fill = Theme::Line}).SetArc(Dial);
    auto& needle = Panel(gauge, {.Fill = Theme::Glacier, .FadeTo = Theme::Ice}, "Dial").SetArc(Dial);
    gauge.Object().Add<SpeedScript>(needle);

    auto& digits = Column(gauge, 0.0f).SetAlignment(Align::Center, Align::Center).SetPosition({-2.0f, -Theme::Tight});
    // Markup must be on, or the mspace tag from ShowSpeedAndGates would appear as text.
    auto& speed = Named("Speed", Label(digits, {}, Theme::ClockText.Sized(68))).SetMarkup(true);
    Label(digits, Text("Race: Speed Unit"), Theme::ChipText.Tinted(Theme::Muted));
    return speed;
}

} // namespace

void RaceReadouts::ShowTime(const SimulationManager& host) const {
    if (timeText) {
        timeText->SetText(Util::TimeString(host.RaceTime(), Util::TimeFormat::RaceTimeIngameMonoSpaced));
    }
}

void RaceReadouts::ShowSpeedAndGates(const SimulationManager& host) const {
    const SimulationState state = host.GetCurrentPlayerData();
    if (speedText) {
        // 36 times a tenth is the 3.6 that turns metres per second into km/h: 25 becomes 90.
        const F64 kph = F64::Abs(state.Speed() * F64::FromInt(36) * DMath::TENTH);
        // The cast drops the fraction, so 89.9 reads 89. The tag gives each digit the same width,
        // which keeps the number from jittering.
        speedText->SetText(fmt::format("<mspace=0.6em>{}</mspace>", static_cast<int>(kph.Float())));
    }
    if (missedFlagsCounter) {
        missedFlagsCounter->SetMissedFlags(state.MissedFlagCount());
    }
}

RaceReadouts BuildRaceReadouts(engine::Widget& screen) {
    // The order has to follow the fields of RaceReadouts. Clock and gauge are both labels, so
    // swapping them would still compile and put the time in the gauge.
    return {BuildClock(screen), BuildGauge(screen), BuildGateCount(screen)};
}

} // namespace vellora
