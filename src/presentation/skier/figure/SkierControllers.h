#pragma once

#include "engine/animation/AnimatorController.h"

namespace vellora {

class ClipLibrary;

/// Waits at the gate, starts, and then rides by "Lean", "Height" and "Jump". Flag hits play over all of it.
engine::SharedController MakeRaceController(const ClipLibrary& clips);

/// Rides out by "Lean" and "Height" until "HasFinishedSweep"; then "cheer_intro" and "cheer_loop" if "HasWon".
engine::SharedController MakeFinishController(const ClipLibrary& clips);

/// Plays "idle_intro" and then "idle_loop", again on the trigger "taunt". Taunts and close-ups replace the two.
engine::SharedController MakeMenuController(const ClipLibrary& clips);

} // namespace vellora
