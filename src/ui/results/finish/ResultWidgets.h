#pragma once

#include "engine/widgets/Label.h"
#include "simulation/RaceResult.h"

namespace vellora {

class MissedFlagCounter;

enum class RaceResultType { Victory, Defeat, NoOpponent };

/// The same race as the opponent saw it.
RaceResultType Inverted(RaceResultType type);

/// A tie is a victory, and fewer missed gates win whatever the times.
RaceResultType OutcomeOf(const RaceResult& player, const RaceResult& ghost);

/// One skier's result.
class RaceResultController final : public engine::Component {
public:
    void SetData(std::string name, const RaceResult& raceResult, RaceResultType type);

    engine::Ref<engine::Label> playerText, timeText;
    engine::Ref<MissedFlagCounter> missedFlagsUi;
    /// Used only without the counter.
    engine::Ref<engine::Label> missedFlagsText;
    engine::Ref<engine::Widget> win, lose;

private:
    void OnEnable() override { UpdateUI(); }
    void UpdateUI() const;

    RaceResultType resultType = RaceResultType::NoOpponent;
    std::string playerName = "Player Name";
    RaceResult result;
};

class PersonalBestController final : public engine::Component {
public:
    void SetData(const RaceResult& result, bool isNewBest) const;

    engine::Ref<engine::Label> timeText, missedFlagsText;
    engine::Ref<engine::Widget> missedFlagsContainer, newPersonalBestDecoration;
};

/// The time at one checkpoint, and the gap to the ghost if there was one.
class FinishScreenCheckpoint final : public engine::Component {
public:
    void Set(int checkpoint, Racetime time) const;
    void Set(int checkpoint, Racetime time, Racetime ghostTime) const;

    engine::Ref<engine::Label> checkpointText, timeText, differenceText;
    engine::Color sameCheckpointTime{0.5f, 0.5f, 0.5f};
    engine::Color slowerCheckpointTime{1.0f, 0.0f, 0.0f};
    engine::Color fasterCheckpointTime{0.0f, 1.0f, 0.0f};
};

} // namespace vellora
