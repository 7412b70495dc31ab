/*
 * Converts recorded inputs to the Cold message and back. The message holds four parallel columns,
 * two axes, rewinds and a byte of key flags, in which one index is one step. Reading first checks
 * the columns' lengths with CountSteps, then builds each step with ReadStep; bad data ends in a
 * FormatError.
 */
#include "base/Bytes.h"
#include "base/SimulationHooks.h"
#include "ghost/detail/GhostMessages.h"

#include <algorithm>
#include <utility>

namespace vellora::GhostStorageV1 {
namespace {

int KeyflagsOf(const SimulationInput& input) {
    const auto flag = [](bool isSet, Cold::Keyflags bit) { return isSet ? bit : Cold::NONE; };
    // Digital steering keeps its direction only: any negative value sets the left bit, any
    // positive one the right bit, and zero neither.
    return flag(input.Jump, Cold::JUMP) | flag(input.QuickCheckpoint, Cold::QUICKCP) |
           flag(input.SteeringDigital < SNorm8::Zero, Cold::STEERING_DIGITAL_LEFT) |
           flag(input.SteeringDigital > SNorm8::Zero, Cold::STEERING_DIGITAL_RIGHT) |
           flag(input.Respawn, Cold::RESPAWN);
}

SNorm8 DigitalSteeringOf(int keys) {
    // Left wins if a message has both bits set, which KeyflagsOf never produces.
    if ((keys & Cold::STEERING_DIGITAL_LEFT) != 0) {
        return SNorm8::NegOne;
    }
    return (keys & Cold::STEERING_DIGITAL_RIGHT) != 0 ? SNorm8::One : SNorm8::Zero;
}

SNorm8 ReadAxis(int32_t raw) {
    // The message's integers are wider than an axis. Without this check the cast would wrap,
    // turning 300 into 44.
    if (!std::in_range<int8_t>(raw)) {
        throw FormatError("The ghost has an input that is out of range.");
    }
    return SNorm8::FromRaw(static_cast<int8_t>(raw));
}

SimulationInput ReadStep(const Cold& cold, int step) {
    // Goes through uint8_t because char may be signed, and a set top bit would then spread into
    // the higher bits.
    const int keys = static_cast<uint8_t>(cold.other_keys()[static_cast<size_t>(step)]);
    return {.SteeringAnalog = ReadAxis(cold.input_x_snorm8(step)),
            .SteeringDigital = DigitalSteeringOf(keys),
            .Throttle = ReadAxis(cold.input_y_snorm8(step)),
            .Jump = (keys & Cold::JUMP) != 0,
            .QuickCheckpoint = (keys & Cold::QUICKCP) != 0,
            .RewindFrames = cold.rewind_frames(step),
            .Respawn = (keys & Cold::RESPAWN) != 0};
}

int CountSteps(const Cold& cold) {
    const int steps = cold.input_x_snorm8_size();
    // The braces select the overload that returns values; with plain arguments std::minmax would
    // return references to temporaries.
    const auto [shortest, longest] = std::minmax(
        {cold.input_y_snorm8_size(), cold.rewind_frames_size(), static_cast<int>(cold.other_keys().size())});
    Simulation::Global::Assert(shortest == steps && longest == steps);
    // A step is read from all four columns, so a shorter one would be indexed past its end. A run
    // without steps counts as incomplete too.
    if (steps == 0 || shortest < steps) {
        throw FormatError("The ghost's inputs are incomplete.");
    }
    return steps;
}

} // namespace

Cold CreateCold(const KeyEventStream& inputs) {
    Cold cold;
    for (const SimulationInput& input : inputs.GetKeyEvents()) {
        cold.add_input_x_snorm8(input.SteeringAnalog.Raw);
        cold.add_input_y_snorm8(input.Throttle.Raw);
        cold.add_rewind_frames(input.RewindFrames);
        // Each step adds exactly one byte, even without keys, to keep this column in line with the
        // others.
        cold.mutable_other_keys()->push_back(static_cast<char>(KeyflagsOf(input)));
    }
    return cold;
}

KeyEventStream CreateKeyEventStream(const Cold& cold) {
    const int steps = CountSteps(cold);
    std::vector<SimulationInput> inputs;
    inputs.reserve(static_cast<size_t>(steps));
    for (int step = 0; step < steps; ++step) {
        inputs.push_back(ReadStep(cold, step));
    }
    return KeyEventStream(std::move(inputs));
}

} // namespace vellora::GhostStorageV1
