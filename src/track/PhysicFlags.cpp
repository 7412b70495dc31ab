/*
 * Carries the gates of each lane between memory and a protobuf message. The constructor fixes the
 * number of lanes from the curves; Load then fills the lanes by position and Serialize writes them
 * in the same order, so a file only fits a track with as many curves.
 */
#include "track/PhysicFlags.h"

#include "base/Messages.h"
#include "base/SimulationHooks.h"
#include "math/detail/MathProto.h"
#include "track/TrackFiles.pb.h"

namespace vellora {
namespace {

std::vector<FlagPairBase> ReadGates(const proto::FlagPairContainer& lane) {
    std::vector<FlagPairBase> gates;
    for (const proto::FlagPairBase& gate : lane.flag_pairs()) {
        gates.push_back({gate.num(), FromProto(gate.spline_pos()), FromProto(gate.left()), FromProto(gate.right())});
    }
    return gates;
}

void WriteGate(const FlagPairBase& gate, proto::FlagPairBase& message) {
    // Number 0 leaves the field unset.
    if (gate.Num != 0) {
        message.set_num(gate.Num);
    }
    ToProto(gate.SplinePos, *message.mutable_spline_pos());
    ToProto(gate.Left, *message.mutable_left());
    ToProto(gate.Right, *message.mutable_right());
}

} // namespace

PhysicFlags::PhysicFlags(const PhysicTrackCurve& curves) {
    for (const auto& curve : curves.TrackCurves) {
        Lanes.push_back({.LaneIdx = int(Lanes.size()), .TrackCurve = curve});
    }
}

bool PhysicFlags::Load(ByteView bytes) {
    proto::PhysicFlags message;
    try {
        message = ParseMessage<proto::PhysicFlags>(bytes, "The gate file");
    } catch (const FormatError& error) {
        Simulation::Global::LogError(error.what());
        return false;
    }
    // Checked before a lane is touched, so a refused file leaves earlier gates as they were.
    if (size_t(message.lanes_size()) != Lanes.size()) {
        return false;
    }
    for (int lane = 0; lane < message.lanes_size(); ++lane) {
        // Even a lane without gates now holds an empty list rather than none.
        Lanes[size_t(lane)].FlagPairs = ReadGates(message.lanes(lane));
    }
    return true;
}

Bytes PhysicFlags::Serialize() const {
    proto::PhysicFlags message;
    for (const PhysicFlagsLane& lane : Lanes) {
        proto::FlagPairContainer& stored = *message.add_lanes();
        // None and an empty list are written alike, so the difference is lost in a round trip.
        for (const FlagPairBase& gate : lane.FlagPairs.value_or(std::vector<FlagPairBase>())) {
            WriteGate(gate, *stored.add_flag_pairs());
        }
    }
    return SerializeMessage(message);
}

} // namespace vellora
