/*
 * Records inputs in a vector whose index is the frame. Push, AddRewind and AddRespawn all get
 * their entry from Edit, which alone decides whether a frame may be written.
 */
#include "ghost/KeyEventStream.h"

#include "base/SimulationHooks.h"

#include <fmt/core.h>

namespace vellora {

void KeyEventStream::Push(int frame, const SimulationInput& input) {
    SimulationInput merged = input;
    // Must come before Edit, which appends a blank entry for a new frame: read afterwards, that
    // blank would wipe the new input's own rewind and respawn.
    if (const std::optional<SimulationInput> recorded = ReadEvent(frame)) {
        merged.RewindFrames = recorded->RewindFrames;
        merged.Respawn = recorded->Respawn;
    }
    if (SimulationInput* entry = Edit(frame, "insert")) {
        *entry = merged;
    }
}

void KeyEventStream::AddRewind(int frame, int rewindFrames) {
    if (SimulationInput* entry = Edit(frame, "add rewind")) {
        *entry = entry->WithoutRespawn();
        entry->RewindFrames = rewindFrames;
    }
}

void KeyEventStream::AddRespawn(int frame) {
    if (SimulationInput* entry = Edit(frame, "add respawn")) {
        entry->Respawn = true;
    }
}

std::optional<SimulationInput> KeyEventStream::ReadEvent(int frame) const {
    return Contains(frame) ? std::optional(mKeyEvents[static_cast<size_t>(frame)]) : std::nullopt;
}

SimulationInput* KeyEventStream::Edit(int frame, std::string_view action) {
    // With 5 entries, frame 5 is appended, 0 to 4 are edited, and 6 or -1 fails. The pointer holds
    // only until the next append.
    if (frame == Count()) {
        return &mKeyEvents.emplace_back();
    }
    if (Contains(frame)) {
        return &mKeyEvents[static_cast<size_t>(frame)];
    }
    Simulation::Global::AssertFail(fmt::format(
        "Tried to {} input for frame {}, but previous frame input was not added yet. Latest input frame was {}", action,
        frame, Count() - 1));
    return nullptr;
}

} // namespace vellora
