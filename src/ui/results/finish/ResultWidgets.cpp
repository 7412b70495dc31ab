/*
 * Decides who won a race and writes results into the finish screen's widgets. RaceResultController
 * keeps what it was given, so that it can draw itself again when it is enabled; the other two
 * widgets write straight through and store nothing. Labels and decorations go through the UiUtils
 * helpers.
 */
#include "ui/results/finish/ResultWidgets.h"

#include "framework/util/Formats.h"
#include "ui/common/OptionalWidgets.h"
#include "ui/race/hud/MissedFlagCounter.h"

#include <stdexcept>

namespace vellora {

RaceResultType Inverted(RaceResultType type) {
    switch (type) {
        case RaceResultType::Victory: return RaceResultType::Defeat;
        case RaceResultType::Defeat: return RaceResultType::Victory;
        case RaceResultType::NoOpponent: return RaceResultType::NoOpponent;
    }
    // Reached only by a value outside the enumerators, because each of them returns above.
    throw std::invalid_argument("Unknown race result type");
}

RaceResultType OutcomeOf(const RaceResult& player, const RaceResult& ghost) {
    // Has to precede the comparison, which reads the sort keys without checking validity.
    if (!ghost.IsValid()) {
        return RaceResultType::NoOpponent;
    }
    // A larger key is the worse result. Only a strictly larger one loses, so equal keys fall
    // through to Victory.
    return player.GetSortKeyUnchecked() > ghost.GetSortKeyUnchecked() ? RaceResultType::Defeat
                                                                      : RaceResultType::Victory;
}

void RaceResultController::SetData(std::string name, const RaceResult& raceResult, RaceResultType type) {
    playerName = std::move(name);
    result = raceResult;
    resultType = type;
    UpdateUI();
}

void RaceResultController::UpdateUI() const {
    UiUtils::Show(win, resultType == RaceResultType::Victory);
    UiUtils::Show(lose, resultType == RaceResultType::Defeat);
    UiUtils::Write(playerText, playerName);
    UiUtils::Write(timeText, Util::RaceTimeString(result.Time, true));
    if (missedFlagsUi) {
        missedFlagsUi->SetMissedFlags(result.MissedFlagCount);
    } else {
        UiUtils::Write(missedFlagsText, std::to_string(result.MissedFlagCount));
    }
}

void PersonalBestController::SetData(const RaceResult& result, bool isNewBest) const {
    UiUtils::Write(timeText, Util::RaceTimeString(result.Time, true));
    UiUtils::Show(newPersonalBestDecoration, isNewBest);
    UiUtils::Write(missedFlagsText, std::to_string(result.MissedFlagCount));
    // The count is written even when it is 0, but its container is then hidden.
    UiUtils::Show(missedFlagsContainer, result.MissedFlagCount != 0);
}

void FinishScreenCheckpoint::Set(int checkpoint, Racetime time) const {
    // Clears the gap left by an earlier call. The overload with a ghost time calls this one first
    // and fills the gap in afterwards, so that order matters.
    UiUtils::Write(differenceText, "");
    UiUtils::Write(checkpointText, std::to_string(checkpoint));
    UiUtils::Write(timeText, Util::RaceTimeString(time, true));
}

void FinishScreenCheckpoint::Set(int checkpoint, Racetime time, Racetime ghostTime) const {
    Set(checkpoint, time);
    if (differenceText) {
        // Positive when the player was slower: 62 s against a ghost's 60 s gives a gap of 2 s in
        // the slower colour.
        differenceText->SetText(Util::CheckpointDiffTimeString(time - ghostTime, true));
        differenceText->SetColor(time == ghostTime  ? sameCheckpointTime
                                 : time > ghostTime ? slowerCheckpointTime
                                                    : fasterCheckpointTime);
    }
}

} // namespace vellora
