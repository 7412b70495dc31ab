/*
 * Each kind gathers floats from frames or events during a race and turns them into a
 * whole-numbered total at the finish. Goals for a single race keep the larger of the old total and
 * the new result, so a worse race never lowers it; cumulative goals add to it. A kind's goal and
 * its result must use the same unit, since the base class compares them directly.
 */
#include "progression/challenges/ChallengeKinds.h"

#include "engine/localization/Culture.h"
#include "engine/tasks/Time.h"
#include "progression/challenges/IRaceObserver.h"
#include "simulation/RaceEvents.h"

#include <fmt/core.h>

#include <cmath>

namespace vellora::Challenges {
namespace {

constexpr std::uint32_t MillisecondsPerSecond = 1000;
constexpr float KmHPerMetrePerSecond = 3.6f;

std::uint64_t Truncated(float amount) {
    // Converting a negative float to an unsigned integer is undefined, hence the floor of 0. The
    // fraction is dropped: 2.9 gives 2.
    return static_cast<std::uint64_t>(std::max(amount, 0.0f));
}

/// Ties go to the even neighbour.
std::uint64_t NearestInteger(float amount) {
    return Truncated(std::nearbyint(amount));
}

double InSeconds(std::uint64_t milliseconds) {
    return static_cast<double>(milliseconds) / MillisecondsPerSecond;
}

/// The amount is cut off after its tenths, so that it never reads as the goal before it is.
std::string AmountOfGoal(double amount, double goal, const engine::Culture& culture) {
    // For 4.97 of 5, the product 49.7 is floored to 49 and shown as 4.9.
    return fmt::format("{}/{}", culture.FormatNumber(std::floor(std::min(amount, goal) * 10) / 10),
                       culture.FormatNumber(goal));
}

} // namespace

std::uint64_t TopSpeed::MaxProgress() const {
    // A hold of 2.5 s is a goal of 2500; without a hold, 120 km/h is a goal of 120.
    return Truncated(MustMaintainSpeed() ? TimeToMaintainSeconds * MillisecondsPerSecond : SpeedToReachKmH);
}

std::string TopSpeed::GetProgressText(const engine::Culture& culture) const {
    if (MustMaintainSpeed()) {
        return fmt::format("{}/{}s", culture.FormatFixed(InSeconds(TotalProgress()), 1),
                           culture.FormatNumber(TimeToMaintainSeconds));
    }
    return fmt::format("{}/{} km/h", culture.FormatInteger(static_cast<std::int64_t>(TotalProgress())),
                       culture.FormatNumber(SpeedToReachKmH));
}

void TopSpeed::UpdateLocalizationValue(engine::LocalizedString& text) const {
    text.Set("kmh", SpeedToReachKmH);
    text.Set("seconds", TimeToMaintainSeconds);
    text.Set("oneshot", !MustMaintainSpeed());
}

void TopSpeed::Sample(const PlayerFrames& frames) {
    const float speed = frames.Current.Speed().Float() * KmHPerMetrePerSecond;
    race.TopSpeedKmH = std::max(race.TopSpeedKmH, speed);
    // A single step below the speed starts the hold over. Holding for 2 s, slowing, then holding
    // for 1.5 s leaves 2 s as the longest.
    race.CurrentSeconds = speed >= SpeedToReachKmH ? race.CurrentSeconds + engine::Time::FixedDelta : 0;
    race.LongestMaxSpeedSeconds = std::max(race.LongestMaxSpeedSeconds, race.CurrentSeconds);
}

std::optional<std::uint64_t> TopSpeed::OnRaceCompleted() const {
    const float best = MustMaintainSpeed() ? race.LongestMaxSpeedSeconds * MillisecondsPerSecond : race.TopSpeedKmH;
    // Summing many steps in float can end slightly short. Rounding turns 2999.98 ms into 3000,
    // where truncating would give 2999 and miss a goal of 3 s.
    return std::max(NearestInteger(best), TotalProgress());
}

std::uint64_t Airtime::MaxProgress() const {
    return std::uint64_t{AirTimeSeconds} * MillisecondsPerSecond;
}

std::string Airtime::GetProgressText(const engine::Culture& culture) const {
    return AmountOfGoal(InSeconds(TotalProgress()), AirTimeSeconds, culture);
}

void Airtime::UpdateLocalizationValue(engine::LocalizedString& text) const {
    text.Set("seconds", AirTimeSeconds);
    text.Set("cumulative", IsCumulative);
}

void Airtime::Sample(const PlayerFrames& frames) {
    if (frames.Current.IsFlying) {
        // The cap puts a long enough flight exactly on the goal, so truncating later still gives
        // the full 5000 for 5 s.
        currentSeconds = std::min(currentSeconds + engine::Time::FixedDelta, static_cast<float>(AirTimeSeconds));
        bestSeconds = std::max(bestSeconds, currentSeconds);
    } else if (!IsCumulative) {
        currentSeconds = 0;
    }
}

std::optional<std::uint64_t> Airtime::OnRaceCompleted() const {
    const std::uint64_t flown = Truncated(bestSeconds * MillisecondsPerSecond);
    // With 8000 booked, 3000 flown and a goal of 10 s, the cumulative kind gives 11000 capped to
    // 10000; the other kind stays at 8000.
    return std::min(IsCumulative ? TotalProgress() + flown : std::max(TotalProgress(), flown), MaxProgress());
}

void DistanceRaced::UpdateLocalizationValue(engine::LocalizedString& text) const {
    text.Set("distance", DistanceMeters);
}

void DistanceRaced::Sample(const PlayerFrames& frames) {
    // Adding up the steps measures the path actually taken, not the straight line from start to
    // finish.
    raceMetres += (frames.Current.GroundPosition - frames.Previous.GroundPosition).Length().Float();
}

std::optional<std::uint64_t> DistanceRaced::OnRaceCancelled() const {
    // A cancelled race that counts is booked exactly like a finished one, with the metres covered
    // so far.
    return OnlyProgressOnCompletedRaces ? std::nullopt : OnRaceCompleted();
}

std::optional<std::uint64_t> DistanceRaced::OnRaceCompleted() const {
    if (raceMetres <= 0) {
        // None, rather than the old total, tells the base class that there is nothing to write.
        return std::nullopt;
    }
    // With 900 booked and 250.4 m skied towards 1000, the sum 1150 is capped to 1000.
    return std::min(TotalProgress() + NearestInteger(raceMetres), DistanceMeters);
}

std::uint64_t JumpDistance::MaxProgress() const {
    // Multiplying a float by 1024, a power of two, loses no precision, so a jump of exactly the
    // goal's length is not truncated below it. 62.5 m becomes 64000.
    return Truncated(JumpDistanceMeters * MetersToProgress);
}

std::string JumpDistance::GetProgressText(const engine::Culture& culture) const {
    return AmountOfGoal(static_cast<double>(TotalProgress()) * ProgressToMeters, JumpDistanceMeters, culture);
}

void JumpDistance::UpdateLocalizationValue(engine::LocalizedString& text) const {
    text.Set("distance", JumpDistanceMeters);
    text.Set("cumulative", IsCumulative);
}

Connection JumpDistance::Listen(const RaceEventDelegates& events) {
    // The handler writes into this object, so the subscription must not outlive it. The base class
    // keeps the connection and drops it when the race ends.
    return events.OnJump.Subscribe([this](const JumpEvent& jump) {
        // Events sent while the skier is still flying are skipped, so that an unfinished jump adds
        // no length.
        if (!jump.IsFlying) {
            const float length = jump.JumpDistance.Float();
            raceMetres = IsCumulative ? raceMetres + length : std::max(raceMetres, length);
        }
    });
}

std::optional<std::uint64_t> JumpDistance::OnRaceCompleted() const {
    const std::uint64_t jumped = Truncated(raceMetres * MetersToProgress);
    // Not capped, unlike Airtime: the total may pass the goal, and the progress text limits what
    // is shown.
    return IsCumulative ? TotalProgress() + jumped : std::max(TotalProgress(), jumped);
}

void NumRaces::UpdateLocalizationValue(engine::LocalizedString& text) const {
    text.Set("races", NumberOfRaces);
    text.Set("crashing", ProgressIfCrashed);
}

Connection NumRaces::Listen(const RaceEventDelegates& events) {
    return events.OnCrashed.Subscribe([this] { didCrash = true; });
}

std::optional<std::uint64_t> NumRaces::OnRaceCompleted() const {
    // Where crashes rule a race out, a crash hands back the old total, so the race is still booked
    // but adds nothing.
    return ProgressIfCrashed || !didCrash ? std::min(TotalProgress() + 1, NumberOfRaces) : TotalProgress();
}

} // namespace vellora::Challenges
