/*
 * Drives the race from two clocks. OnFixedStep turns elapsed time into simulation steps while
 * running and eases the rewind preview while paused; OnFrame only redraws between steps. A step
 * records the input in the player's stream, reads it back to move the player and ghost, then
 * updates the round's status. Rewinds and respawns are entered in that same stream at the current
 * step counter, while warps write straight to the simulation's current frame.
 */
#include "collision/PhysicsManager.h"
#include "engine/input/Input.h"
#include "framework/Systems.h"
#include "framework/logging/Log.h"
#include "race/ISkierView.h"
#include "race/SimulationManager.h"
#include "race/controls/MobileInput.h"
#include "race/controls/SkierControls.h"
#include "race/gates/GameRaceWorld.h"
#include "simulation/GameSimulation.h"

// The fixed-step loop, and what moves the player outside it: rewinds, respawns and warps.
namespace vellora {
namespace {

constexpr float FixedDelta = engine::Time::FixedDelta;
// The same interval as FixedDelta, in the number type the simulation and cameras take.
constexpr F64 FixedStep = F64::FromFloat(FixedDelta);

/// Metres before its target at which a warp ends, and the speed there in metres per second.
constexpr F64 WarpRunUp = F64::FromInt(20);
constexpr F64 WarpSpeed = F64::FromInt(20);

// The names must stay in the order of the enumerators, as the status is used as the index; a value
// past the end makes `at` throw.
const char* NameOf(SimulationStatus status) {
    return std::array{"Uninitialized", "Initialized", "Running", "Paused", "Finished"}.at(
        static_cast<std::size_t>(status));
}

} // namespace

void SimulationManager::Racer::Step(const SimulationInput& input, PhysicsManager& world) const {
    const SimulationState state = Simulation->Step(input, world);
    if (View) {
        View->UpdatePlayerTransform(state, false);
    }
}

// Needs a view, unlike Step. The pose comes from the newest frame, and the full share of a step
// replaces the fraction used in ordinary drawing.
void SimulationManager::Racer::Teleport() const {
    View->UpdatePlayerTransform(Simulation->CurrentFrame(), true);
    View->RenderUpdate(F64::One);
}

void SimulationManager::OnFixedStep() {
    lastFixedStepTime += FixedDelta;
    if (status == SimulationStatus::Running) {
        RunSteps();
        RenderUpdate(leftoverPhysicsUpdateTime / FixedDelta);
    } else if (status == SimulationStatus::Paused && framesRewoundInPreview != totalRewindFrames) {
        UpdateRewindPreview();
    }
}

void SimulationManager::OnFrame() {
    // The latest fixed step lies within one step's length before any frame, which soon pins it down.
    const double now = GetTime().Now;
    lastFixedStepTime = std::clamp(lastFixedStepTime, now - FixedDelta, now);

    // At full speed every fixed step runs one simulation step and the leftover stands still, so a display that is not
    // in step with them needs the frame's own share of a step. It takes over within a second of the slow motion's end.
    const float weight = elapsedTimeAfterRewind - setup.PostRewindSlowMotionSeconds;
    // With a slow motion of 1 s and 1.25 s elapsed, the weight is 0.25: a leftover share of 0.4
    // and a clock share of 0.8 blend to 0.5.
    if (status == SimulationStatus::Running && weight > 0) {
        const float sinceStep = static_cast<float>(now - lastFixedStepTime) / FixedDelta;
        RenderUpdate(engine::Lerp(leftoverPhysicsUpdateTime / FixedDelta, sinceStep, weight));
    }
}

void SimulationManager::RunSteps() {
    elapsedTimeAfterRewind += FixedDelta;
    leftoverPhysicsUpdateTime += GameSpeed() * FixedDelta;
    const float step = TimeStep().Float();
    // Time that does not fill a step is carried over: with steps of 0.02 s and 0.05 s saved up,
    // two steps run and 0.01 s stays for the next call.
    while (leftoverPhysicsUpdateTime >= step) {
        leftoverPhysicsUpdateTime -= step;
        SingleStep();
    }
}

float SimulationManager::GameSpeed() const {
    const float ramp = setup.PostRewindSlowMotionSeconds;
    // A ramp of zero returns full speed before the division is reached.
    return elapsedTimeAfterRewind >= ramp ? 1 : setup.PostRewindSlowMotionCurve.Evaluate(elapsedTimeAfterRewind / ramp);
}

// The order matters: PhysicsStep reads the input that PreStep pushed under the same step counter,
// and PostStep judges the frame that PhysicsStep produced.
void SimulationManager::SingleStep() {
    if (status != SimulationStatus::Uninitialized) {
        PreStep();
        PhysicsStep();
        PostStep();
    }
}

void SimulationManager::PreStep() {
    // After the finish no more input is recorded, though PhysicsStep still runs.
    if (GetCurrentPlayerData().HasFinished()) {
        return;
    }
    const int step = Physics().StepCounter;
    const bool replays = racingGhost && Systems::Get().Config.ShouldUseGhostAsInput.BoolValue();
    PlayerStream().Push(step,
                        replays ? racingGhost->RaceData.Round.KeyEvents.GetSimulationInput(step)
                                : SkierControls::GetCurrentInput(MobileInput::Of(GetWorld()), TryUse<engine::Input>()));
}

void SimulationManager::PhysicsStep() {
    elapsedStartAnimationTime += FixedStep;
    // Until the start animation is over, neither racer moves and the step counter stands still;
    // only the host's own step runs.
    if (elapsedStartAnimationTime > SimulationConstants::START_ANIMATION_TIMOUT) {
        // Read back from the record, so that the player's run is exactly what its ghost will replay.
        const int step = Physics().StepCounter;
        playerInput = PlayerStream().GetSimulationInput(step);
        player.Step(playerInput, Physics());
        if (ghost.Simulation) {
            ghost.Step(racingGhost->RaceData.Round.KeyEvents.GetSimulationInput(step), Physics());
        }
        // Advanced after both racers have moved, so that player and ghost take their input from
        // the same step number.
        ++Physics().StepCounter;
    }
    hostGameManager.PhysicsStep();
}

void SimulationManager::PostStep() {
    playerRaceData.Round.UpdateStatus(GetCurrentPlayerData(), GetPreviousPlayerData(), GetEvents(false));
}

void SimulationManager::RenderUpdate(float shareOfStep) {
    const F64 interpolation = F64::FromFloat(shareOfStep);
    // The player is drawn first because the ghost's visibility is worked out from the player's
    // body transform. The player must have a view here; the ghost may lack one.
    player.View->RenderUpdate(interpolation);
    if (ghost.View) {
        ghost.View->UpdateVisibility(player.View->BodyTransform());
        ghost.View->RenderUpdate(interpolation);
    }
    UpdateCameras(interpolation);
}

void SimulationManager::UpdateCameras(F64 interpolation) {
    if (IRaceCameras* cameras = hostGameManager.RaceCameras()) {
        cameras->UpdateGameCameras(interpolation, FixedStep, Physics().Time());
    }
}

// Only sets the target, with negative requests raised to zero. UpdateRewindPreview moves towards
// it on later fixed steps.
void SimulationManager::RewindTo(F64 frames) {
    if (status == SimulationStatus::Paused) {
        totalRewindFrames = F64::Max(frames, F64::Zero);
    }
}

void SimulationManager::UpdateRewindPreview() {
    // Each call covers a fixed fraction of the remaining gap, so the preview starts fast and slows
    // down: at a step of 0.02 s, a gap of 100 frames closes by 2, then by 1.96. A target below the
    // current preview gives a negative amount and plays forward again.
    const F64 frames = (totalRewindFrames - framesRewoundInPreview) * FixedStep;
    player.Simulation->CurrentEvents = {};
    player.View->UpdatePlayerTransform(GetCurrentPlayerData(), false);
    if (IRaceCameras* cameras = hostGameManager.RaceCameras()) {
        cameras->StepPhysic(frames);
    }
    player.View->RenderUpdate(frames);
    UpdateCameras(frames);
    // FramesBack reads this count, so changing it is what moves the frame the next call will show.
    framesRewoundInPreview = F64::Max(framesRewoundInPreview + frames, F64::Zero);
}

void SimulationManager::CommitRewind() {
    if (status != SimulationStatus::Paused) {
        Korvel::Log::Error("CommitRewind should only be called while game is paused. Current Status {}",
                           NameOf(status));
        return;
    }
    // Records the whole frames already previewed, not the requested target: 12.8 frames become 12.
    // It must come before ClearRewind, which zeroes the count.
    PlayerStream().AddRewind(Physics().StepCounter, F64::FloorToInt(framesRewoundInPreview));
    // Starts the slow motion over, since GameSpeed reads its curve from this time.
    elapsedTimeAfterRewind = 0;
    ClearRewind();
}

void SimulationManager::ClearRewind() {
    totalRewindFrames = F64::Zero;
    framesRewoundInPreview = F64::Zero;
    // Drops the part of a step saved up before the jump, so it does not count towards the first
    // step after it.
    leftoverPhysicsUpdateTime = 0;
}

int SimulationManager::GetRewindFrames() const {
    return player.Simulation->GetPastFramesByTrackDistance(Systems::Get().Config.DistanceToRewindMeters.Value());
}

void SimulationManager::Respawn() {
    if (status == SimulationStatus::Uninitialized) {
        return;
    }
    // A pending preview has to go first, or the frame queries below would still look back into the
    // past.
    ClearRewind();
    PlayerStream().AddRespawn(Physics().StepCounter);
    // Runs one step at once, even while paused, after the respawn has been entered under the
    // current step counter. The view and cameras are then placed from the resulting frame.
    SingleStep();

    player.Teleport();
    player.View->UpdatePostTeleport();
    player.View->SetAnimationValues(GetCurrentPlayerData());
    if (IRaceCameras* cameras = hostGameManager.RaceCameras()) {
        cameras->SetCameraTarget(player.View.Get());
        cameras->StepPhysic(F64::Zero);
    }
    UpdateCameras(F64::One);
    if (GameRaceWorld* gates = hostGameManager.RaceWorld()) {
        gates->ResetFlagPairs();
    }
}

void SimulationManager::WarpToNextGate() {
    // Without gates the index below would be -1.
    if (status == SimulationStatus::Uninitialized || GateCount() == 0) {
        return;
    }
    const Parameters& parameters = GetParameters();
    // Stays on the last gate when there is no next one: with 10 gates and the current pair at 9,
    // the smaller of 10 and 9 is 9.
    const int gate = std::min(GetCurrentPlayerData().CurrentFlagPair + 1, GateCount() - 1);
    const F64 distance = parameters.FlagPairs->at(static_cast<std::size_t>(gate)).SplinePos;
    const auto& checkpoints = parameters.TrackCheckpoints;
    // Finds the first checkpoint at or beyond the gate, which requires the checkpoints to be in
    // ascending order. For checkpoints at 100, 200 and 300 and a gate at 150, the index is 1.
    const auto next = std::lower_bound(checkpoints.begin(), checkpoints.end(), distance);
    Warp(distance, gate, next == checkpoints.end() ? 0 : static_cast<int>(next - checkpoints.begin()));
}

void SimulationManager::WarpToFinishLine() {
    if (status == SimulationStatus::Uninitialized || GetParameters().TrackCheckpoints.empty()) {
        return;
    }
    const auto& checkpoints = GetParameters().TrackCheckpoints;
    // Taken before the warp replaces the frame it is counted from.
    const int missed = GetCurrentPlayerData().MissedFlagCount();
    Warp(checkpoints.back(), GateCount(), static_cast<int>(checkpoints.size()) - 1);

    // Fetched again after Warp so that its position and speed are kept while the gate counts are
    // corrected. With 30 gates and 2 missed, 28 count as passed, so the warp neither adds nor
    // forgives misses.
    SimulationState frame = player.Simulation->CurrentFrame();
    frame.CurrentFlagPair = GateCount();
    frame.PassedFlagCount = GateCount() - missed;
    player.Simulation->SetCurrentFrame(frame);
}

// Puts the player short of the target, so that he crosses it by skiing: a target at 150 m places
// him at 130 m. The velocity is set after the reset because it follows the new frame's forward
// direction.
void SimulationManager::Warp(F64 distance, int gate, int checkpoint) {
    player.Simulation->ResetToTrack(distance - WarpRunUp, gate, checkpoint);
    SimulationState frame = player.Simulation->CurrentFrame();
    frame.Velocity = frame.Forward() * WarpSpeed;
    player.Simulation->SetCurrentFrame(frame);
}

// A track without a list of flag pairs counts as having no gates, which the callers rely on before
// indexing.
int SimulationManager::GateCount() const {
    const auto& gates = GetParameters().FlagPairs;
    return gates ? static_cast<int>(gates->size()) : 0;
}

} // namespace vellora
