#pragma once

#include "progression/challenges/Challenge.h"

namespace vellora::Challenges {

/// Reach a speed, counted in km/h, or hold it without a break, counted in milliseconds.
class TopSpeed final : public Challenge {
public:
    TopSpeed(float speedKmH, float seconds) : SpeedToReachKmH(speedKmH), TimeToMaintainSeconds(seconds) {}

    bool MustMaintainSpeed() const { return TimeToMaintainSeconds > 0; }

    std::uint64_t MaxProgress() const override;
    std::string GetProgressText(const engine::Culture& culture) const override;
    /// "kmh", "seconds" and "oneshot".
    void UpdateLocalizationValue(engine::LocalizedString& text) const override;

    const float SpeedToReachKmH;
    /// 0 when reaching the speed once is enough.
    const float TimeToMaintainSeconds;

private:
    struct Measured {
        float TopSpeedKmH = 0;
        float CurrentSeconds = 0;
        float LongestMaxSpeedSeconds = 0;
    };

    void OnRaceStarted() override { race = {}; }
    void Sample(const PlayerFrames& frames) override;
    std::optional<std::uint64_t> OnRaceCompleted() const override;

    Measured race;
};

/// Time off the ground, counted in milliseconds: of all flights, or of the longest.
class Airtime final : public Challenge {
public:
    Airtime(std::uint32_t seconds, bool isCumulative) : AirTimeSeconds(seconds), IsCumulative(isCumulative) {}

    std::uint64_t MaxProgress() const override;
    std::string GetProgressText(const engine::Culture& culture) const override;
    /// "seconds" and "cumulative".
    void UpdateLocalizationValue(engine::LocalizedString& text) const override;

    const std::uint32_t AirTimeSeconds;
    const bool IsCumulative;

private:
    void OnRaceStarted() override { currentSeconds = bestSeconds = 0; }
    void Sample(const PlayerFrames& frames) override;
    std::optional<std::uint64_t> OnRaceCompleted() const override;

    float currentSeconds = 0;
    float bestSeconds = 0;
};

/// Metres skied, over any number of races.
class DistanceRaced final : public Challenge {
public:
    DistanceRaced(std::uint64_t metres, bool onlyCompletedRaces)
        : DistanceMeters(metres), OnlyProgressOnCompletedRaces(onlyCompletedRaces) {}

    std::uint64_t MaxProgress() const override { return DistanceMeters; }
    /// "distance".
    void UpdateLocalizationValue(engine::LocalizedString& text) const override;

    const std::uint64_t DistanceMeters;
    const bool OnlyProgressOnCompletedRaces;

private:
    void OnRaceStarted() override { raceMetres = 0; }
    void Sample(const PlayerFrames& frames) override;
    std::optional<std::uint64_t> OnRaceCancelled() const override;
    std::optional<std::uint64_t> OnRaceCompleted() const override;

    float raceMetres = 0;
};

/// The length of all jumps, or of the longest. The simulation reports only jumps of at least 10 m.
class JumpDistance final : public Challenge {
public:
    static constexpr float MetersToProgress = 1024;
    static constexpr float ProgressToMeters = 1 / MetersToProgress;

    JumpDistance(float metres, bool isCumulative) : JumpDistanceMeters(metres), IsCumulative(isCumulative) {}

    std::uint64_t MaxProgress() const override;
    std::string GetProgressText(const engine::Culture& culture) const override;
    /// "distance" and "cumulative".
    void UpdateLocalizationValue(engine::LocalizedString& text) const override;

    const float JumpDistanceMeters;
    const bool IsCumulative;

private:
    void OnRaceStarted() override { raceMetres = 0; }
    Connection Listen(const RaceEventDelegates& events) override;
    std::optional<std::uint64_t> OnRaceCompleted() const override;

    float raceMetres = 0;
};

/// Races finished.
class NumRaces final : public Challenge {
public:
    NumRaces(std::uint64_t races, bool progressIfCrashed)
        : NumberOfRaces(races), ProgressIfCrashed(progressIfCrashed) {}

    std::uint64_t MaxProgress() const override { return NumberOfRaces; }
    /// "races" and "crashing".
    void UpdateLocalizationValue(engine::LocalizedString& text) const override;

    const std::uint64_t NumberOfRaces;
    const bool ProgressIfCrashed;

private:
    void OnRaceStarted() override { didCrash = false; }
    Connection Listen(const RaceEventDelegates& events) override;
    std::optional<std::uint64_t> OnRaceCompleted() const override;

    bool didCrash = false;
};

/// Met by the first finish that passes its filter.
class MandatoryTutorialCompleted final : public Challenge {
public:
    std::uint64_t MaxProgress() const override { return 1; }

private:
    std::optional<std::uint64_t> OnRaceCompleted() const override { return 1; }
};

} // namespace vellora::Challenges
