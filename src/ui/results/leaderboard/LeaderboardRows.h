#pragma once

#include "engine/widgets/Box.h"
#include "engine/widgets/Transition.h"
#include "ui/results/leaderboard/Leaderboard.h"

namespace vellora {

class MissedFlagCounter;

/// One run of the leaderboard.
class LeaderboardEntry final : public engine::Component {
public:
    void Initialize(int position, bool isPersonalBest, const Leaderboard::Entry& entry, bool skipAnimation);

    engine::Ref<engine::Label> m_positionText, m_playerNameText, m_racetimeText;
    /// A disc of `MedalDisc`, which shows the medal of the first three places.
    engine::Ref<engine::Box> m_iconImage;
    engine::Ref<engine::Widget> m_personalBestMarker;
    engine::Ref<MissedFlagCounter> m_missedFlagCounter;
    engine::Ref<engine::Transition> entryAnimation;
    /// The header of the row's group gives the count already.
    bool m_hideGateCounterIfGreaterThanZero = true;

    /// By the row's place, which a tie shares.
    Event<> OnIsOddEntry;
    Event<> OnIsEvenEntry;

private:
    void ShowMissedGates(int count) const;
    void SetAnimated(bool isAnimated) const;
};

/// Stands above the runs that missed the same number of gates.
class LeaderboardMissedGatesHeader final : public engine::Component {
public:
    void Initialize(int missedGateCount) const;

    /// Its text has the variable "count".
    engine::Ref<engine::Label> m_localizeStringEvent;
};

} // namespace vellora
