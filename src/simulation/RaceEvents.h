#pragma once

#include "base/Event.h"
#include "math/F64.h"
#include "track/Racetime.h"

#include <optional>

namespace vellora {

/// How close the skier came to a flag. Aero only makes it wobble; Hard misses the gate.
enum class FlagHitType { None, Aero, Soft, Hard };

struct FlagMissedEvent {
    int FlagNum = 0;
    bool IsLeftFlag = false;

    bool operator==(const FlagMissedEvent&) const = default;
};

struct FlagHitEvent {
    int FlagNumber = 0;
    bool IsLeftFlag = false;
    bool IsOnLeftSideOfFlag = false;
    vellora::FlagHitType FlagHitType = vellora::FlagHitType::None;

    bool operator==(const FlagHitEvent&) const = default;
};

struct GameFinishedEvent {
    Racetime Time;

    bool operator==(const GameFinishedEvent&) const = default;
};

struct CheckpointEvent {
    int Checkpoint = 0;
    Racetime Time;

    bool operator==(const CheckpointEvent&) const = default;
};

/// Raised twice for a flight of at least 10 m: as it passes that mark, and on landing.
struct JumpEvent {
    bool IsFlying = false;
    F64 JumpDistance;

    bool operator==(const JumpEvent&) const = default;
};

/// What happened in one step: of each kind, the last.
struct RaceEvents {
    bool HasCrashed = false;
    std::optional<FlagMissedEvent> FlagMissed;
    std::optional<FlagHitEvent> FlagHit;
    std::optional<GameFinishedEvent> GameFinished;
    std::optional<CheckpointEvent> Checkpoint;
    std::optional<JumpEvent> Jump;

    bool operator==(const RaceEvents&) const = default;
};

/// The listeners of one skier's events, which are raised in the order of the members.
struct RaceEventDelegates {
    Event<> OnCrashed;
    Event<const FlagMissedEvent&> OnFlagMissed;
    Event<const FlagHitEvent&> OnFlagHit;
    Event<const GameFinishedEvent&> OnGameFinished;
    Event<const CheckpointEvent&> OnCheckpoint;
    Event<const JumpEvent&> OnJump;

    /// Takes a copy, as a listener may step or restart the simulation that the events came from.
    void InvokeDelegates(RaceEvents events);
};

} // namespace vellora
