/*
 * Flattens a simulation frame into 42 integers and feeds them to an FNV-1a hash, so that frames
 * can be compared by digest.
 */
#include "playback/FrameNumbers.h"

#include "base/Fnv1a.h"
#include "base/LittleEndian.h"

namespace vellora {

std::array<int64_t, 42> FrameNumbers(const SimulationState& f) {
    // Too many numbers throw, but too few would leave zeros at the end unnoticed, so 42 has to
    // follow the fields. Their order is part of the digest.
    return NumberList<42>(f.Rotation, f.Position, f.Velocity, f.RotationalVelocity, f.GroundPosition, f.GroundNormal,
                          f.GroundForward, f.LiftOffPoint, f.JumpDistance, f.Lean, f.Height, f.LandingTime,
                          f.SplineDistanceMeter, f.BigJumpSupressTime, f.JumpSuppressTime, f.CurrentFlagPair,
                          f.PassedFlagCount, f.CurrentCheckpoint, f.SkierStatus, f.IsFlying, f.LandingFlat,
                          f.LandingPointFound, f.WasBeamed, f.LandedAfterBigJump, f.IsOutsideTrack)
        .Numbers;
}

template <typename Hash>
Hash& AddFrame(Hash& hash, const SimulationState& frame) {
    for (const int64_t number : FrameNumbers(frame)) {
        hash.Add(ToLittleEndian(number));
    }
    return hash;
}

// The template's body is visible only here, so another hash type needs its own line to link.
template Fnv1a32& AddFrame(Fnv1a32&, const SimulationState&);
template Fnv1a64& AddFrame(Fnv1a64&, const SimulationState&);

} // namespace vellora
