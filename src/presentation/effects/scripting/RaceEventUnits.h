/*
 * Units that start a graph when a race event reaches them through the world's event bus, and that
 * hand the event's data to the rest of the graph. RaceEventVsNotifier triggers each hook by the
 * EventHookName declared here, so sender and receiver share one constant. A payload arrives as a
 * std::any, is copied into the unit, and is read from that copy when the graph pulls an output.
 */
#pragma once

#include "engine/effects/graph/Unit.h"
#include "simulation/RaceEvents.h"

// The units that start a graph when something happens to the player.
namespace vellora {

/// Keeps the newest event for its outputs.
template <typename Payload>
class RaceEventUnit : public engine::EventUnit {
protected:
    using EventUnit::EventUnit;

    // The cast needs exactly the type Payload: another type inside the std::any, even a
    // convertible one, throws std::bad_any_cast.
    void AssignArguments(const std::any& payload) override { event = std::any_cast<Payload>(payload); }

    Payload event;
};

struct VsRaceEventCheckpoint final : RaceEventUnit<CheckpointEvent> {
    static constexpr std::string_view EventHookName = "Checkpoint";
    VsRaceEventCheckpoint() : RaceEventUnit(EventHookName) {}

    engine::ValueOutput<int> Checkpoint{*this, "Checkpoint", [this] { return event.Checkpoint; }};
    engine::ValueOutput<int> TimeMilliseconds{*this, "TimeMilliseconds",
                                              [this] { return event.Time.TotalMilliseconds; }};
};

// Derives from EventUnit directly, as it offers no outputs and so has no payload to keep.
struct VsRaceEventCrashed final : engine::EventUnit {
    static constexpr std::string_view EventHookName = "Crashed";
    VsRaceEventCrashed() : EventUnit(EventHookName) {}
};

struct VsRaceEventFlagMissed final : RaceEventUnit<FlagMissedEvent> {
    static constexpr std::string_view EventHookName = "FlagMissed";
    VsRaceEventFlagMissed() : RaceEventUnit(EventHookName) {}

    engine::ValueOutput<int> FlagNum{*this, "FlagNum", [this] { return event.FlagNum; }};
    // The port's key differs from the member it reads, IsLeftFlag.
    engine::ValueOutput<bool> IsLeft{*this, "IsLeft", [this] { return event.IsLeftFlag; }};
};

struct VsRaceEventGameFinished final : RaceEventUnit<GameFinishedEvent> {
    static constexpr std::string_view EventHookName = "GameFinished";
    VsRaceEventGameFinished() : RaceEventUnit(EventHookName) {}

    engine::ValueOutput<int> TimeMilliseconds{*this, "TimeMilliseconds",
                                              [this] { return event.Time.TotalMilliseconds; }};
};

// Both outputs describe the same event, since each new one replaces the whole copy.
struct VsRaceEventJump final : RaceEventUnit<JumpEvent> {
    static constexpr std::string_view EventHookName = "Jump";
    VsRaceEventJump() : RaceEventUnit(EventHookName) {}

    engine::ValueOutput<bool> IsFlying{*this, "IsFlying", [this] { return event.IsFlying; }};
    /// Metres.
    engine::ValueOutput<float> JumpDistance{*this, "JumpDistance", [this] { return event.JumpDistance.Float(); }};
};

} // namespace vellora
