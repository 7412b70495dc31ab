/*
 * Fills in one leaderboard row or one group header from values that the leaderboard has worked
 * out. A row gets its place, name, time, medal and missed gates in a single call, which also turns
 * its entry animation on or off.
 */
#include "ui/results/leaderboard/LeaderboardRows.h"

#include "framework/logging/Log.h"
#include "ui/common/OptionalWidgets.h"
#include "ui/common/kit/Indicators.h"
#include "ui/race/hud/MissedFlagCounter.h"

namespace vellora {
namespace {

MedalKind MedalOfPlace(int place) {
    constexpr MedalKind Medals[] = {MedalKind::Gold, MedalKind::Silver, MedalKind::Bronze};
    // Places start at 1; a 0 would read before the array. Place 3 takes index 2, bronze, and place
    // 4 has no medal.
    return place <= std::ssize(Medals) ? Medals[place - 1] : MedalKind::None;
}

} // namespace

void LeaderboardEntry::Initialize(int position, bool isPersonalBest, const Leaderboard::Entry& entry,
                                  bool skipAnimation) {
    (position % 2 == 0 ? OnIsEvenEntry : OnIsOddEntry).Raise();
    UiUtils::Write(m_positionText, std::to_string(position));
    UiUtils::Write(m_playerNameText, entry.PlayerName);
    UiUtils::Show(m_personalBestMarker, isPersonalBest);
    UiUtils::Write(m_racetimeText, entry.Racetime.ToString());
    if (m_iconImage) {
        SetMedal(*m_iconImage, MedalOfPlace(position));
        m_iconImage->SetOpacity(MedalOfPlace(position) == MedalKind::None ? 0.0f : 1.0f);
    }
    ShowMissedGates(entry.MissedGateCount);
    SetAnimated(!skipAnimation);
}

void LeaderboardEntry::ShowMissedGates(int count) const {
    if (m_missedFlagCounter) {
        m_missedFlagCounter->SetMissedFlags(count);
        // With the option set, the counter is visible only on rows without a missed gate. The
        // count is written in either case.
        m_missedFlagCounter->Object().SetActive(!m_hideGateCounterIfGreaterThanZero || count <= 0);
    }
}

void LeaderboardEntry::SetAnimated(bool isAnimated) const {
    if (entryAnimation) {
        entryAnimation->SetEnabled(isAnimated);
        if (!isAnimated) {
            // Resets the widget's motion, so that the row does not keep an offset from an
            // animation that no longer runs.
            entryAnimation->Object().Get<engine::Widget>()->SetMotion({});
        }
    }
}

void LeaderboardMissedGatesHeader::Initialize(int missedGateCount) const {
    if (!m_localizeStringEvent) {
        Korvel::Log::Error("LocalizeStringEvent not assigned in LeaderboardMissedGatesHeader!");
        return;
    }
    m_localizeStringEvent->SetVariable("count", missedGateCount);
}

} // namespace vellora
