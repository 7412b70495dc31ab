#pragma once

#include "simulation/SimulationInput.h"

#include <optional>
#include <string_view>
#include <vector>

namespace vellora {

/// The input of every step of a run, by step counter and without gaps: all that a replay needs.
///
/// A frame can be recorded again, or be the next one. For any later frame nothing is stored and an assertion fails.
class KeyEventStream {
public:
    KeyEventStream() = default;
    explicit KeyEventStream(std::vector<SimulationInput> inputs) : mKeyEvents(std::move(inputs)) {}

    int Count() const { return static_cast<int>(mKeyEvents.size()); }
    const std::vector<SimulationInput>& GetKeyEvents() const { return mKeyEvents; }
    void Clear() { mKeyEvents.clear(); }

    /// A frame that is recorded again takes the new controls but keeps its rewind and respawn.
    void Push(int frame, const SimulationInput& input);
    /// Cancels the frame's respawn, so for both add the rewind first.
    void AddRewind(int frame, int rewindFrames);
    void AddRespawn(int frame);

    /// None past the end.
    std::optional<SimulationInput> ReadEvent(int frame) const;
    /// No input at all past the end.
    SimulationInput GetSimulationInput(int frame) const { return ReadEvent(frame).value_or(SimulationInput{}); }

    bool operator==(const KeyEventStream&) const = default;

private:
    bool Contains(int frame) const { return frame >= 0 && frame < Count(); }
    /// The frame's entry, which is appended if it is the next one; null if that would leave a gap.
    SimulationInput* Edit(int frame, std::string_view action);

    std::vector<SimulationInput> mKeyEvents;
};

} // namespace vellora
