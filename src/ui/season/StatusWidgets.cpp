/*
 * Small components that feed the season's and the challenges' time left to the label on their own
 * object, and one that reports the state of the daily win. The season's time is asked of the
 * season manager, whereas the challenges' time is worked out on enabling and then counted down
 * locally.
 */
#include "ui/season/StatusWidgets.h"

#include "engine/localization/Localization.h"
#include "engine/platform/Clock.h"
#include "engine/widgets/Label.h"
#include "framework/Systems.h"
#include "framework/util/DateTimeExtensions.h"
#include "framework/util/Formats.h"
#include "progression/profile/PlayerProfileManager.h"
#include "progression/rewards/RaceRewardHandler.h"
#include "progression/seasons/SeasonManager.h"

namespace vellora {

void RemainingSeasonTimeSetter::OnStart() {
    Object().Get<engine::Label>()->SetText(Systems::Get().SeasonManager->GetRemainingTimeShortString());
}

void SeasonRemainingTime::OnFrame() {
    Object().Get<engine::Label>()->SetVariable(RemainingTimeKey,
                                               Systems::Get().SeasonManager->GetRemainingTimeString());
}

std::string ChallengesRemainingTime::GetRemainingTime() const {
    return remainingTime >= std::chrono::seconds(1) ? Util::RemainingTimeString(remainingTime, 2) : "";
}

void ChallengesRemainingTime::OnEnable() {
    remainingTime = DateTimeExtensions::SpanUntilNextWeekCultureSenstive(Use<engine::Clock>().LocalNow(),
                                                                         Use<engine::Localization>().CurrentCulture());
    // Fills the variable now, so the label need not wait for the first fixed step.
    Show();
}

void ChallengesRemainingTime::OnFixedStep() {
    const std::chrono::duration<double> step(engine::Time::FixedDelta);
    // A TimeSpan holds whole ticks, so the step is rounded to the nearest one; truncating would
    // drop a fraction at every step, and the loss would add up.
    remainingTime -= std::chrono::round<engine::TimeSpan>(step);
    Show();
}

void ChallengesRemainingTime::Show() const {
    Object().Get<engine::Label>()->SetVariable(RemainingTimeKey, GetRemainingTime());
}

void DailyWinUI::OnEnable() {
    const PlayerProfileManager& profiles = *Systems::Get().PlayerProfileManager;
    if (profiles.IsReady()) {
        const bool isPending = RaceRewardHandler::IsFirstWinOfTheDay(profiles.Profile(), Use<engine::Clock>());
        (isPending ? FirstWinPending : WonDaily).Raise();
    }
}

} // namespace vellora
