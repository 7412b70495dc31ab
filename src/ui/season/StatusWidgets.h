#pragma once

#include "engine/platform/DateTime.h"
#include "engine/scene/Component.h"

namespace vellora {

/// The variable that stands for the time left in a label's text.
inline constexpr std::string_view RemainingTimeKey = "remaining-time";

/// Sets its object's label to the season's time left, in one unit, once.
class RemainingSeasonTimeSetter final : public engine::Component {
    void OnStart() override;
};

/// Keeps the variable of its object's label at the season's time left.
class SeasonRemainingTime final : public engine::Component {
    void OnFrame() override;
};

/// Keeps the variable of its object's label at the time left until the next week's challenges.
class ChallengesRemainingTime final : public engine::Component {
public:
    /// Empty in the week's last second, and after it.
    std::string GetRemainingTime() const;

private:
    void OnEnable() override;
    void OnFixedStep() override;
    void Show() const;

    engine::TimeSpan remainingTime{};
};

/// Raises one of its events whenever it is enabled with the profile ready.
class DailyWinUI final : public engine::Component {
public:
    Event<> WonDaily;
    Event<> FirstWinPending;

private:
    void OnEnable() override;
};

} // namespace vellora
