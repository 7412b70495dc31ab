#include "presentation/skier/racing/FinishSequence.h"

#include "presentation/skier/Skier.h"
#include "presentation/skier/SkierAnimation.h"
#include "presentation/skier/SkierKit.h"
#include "progression/customization/assembly/SkierAssembler.h"
#include "progression/customization/poses/SkierFinishAnimation.h"

namespace vellora {
namespace {

/// Seconds after the line at which the skier stands up.
constexpr float SweepSeconds = 0.7f;

} // namespace

void FinishSequence::OnFrame() {
    const SimulationState state = Object().GetInParents<Skier>()->CurrentState();
    const bool finished = state.SkierStatus > SkierStatus::CRASHING;
    if (finished && !finish) {
        Begin();
    } else if (!finished && finish) {
        End();
    }
    if (finish) {
        const SkierAnimation& racing = *Object().Get<SkierAnimation>();
        secondsSinceFinish += GetTime().Delta;
        finish->Lean = racing.Lean;
        finish->Height = racing.Height;
        finish->HasFinishedSweep = secondsSinceFinish > SweepSeconds && !state.IsFlying;
    }
}

void FinishSequence::Begin() {
    const auto kit = SkierKit::Of(GetWorld());
    finish =
        Object().Add<SkierFinishAnimation>(kit->FinishController, kit->Clips["cheer_intro"], kit->Clips["cheer_loop"]);
    secondsSinceFinish = 0.0f;
}

void FinishSequence::End() {
    finish->DestroyNow();
    Object().Get<SkierAnimation>()->RigChanged(Object().Get<SkierAssembler>()->CurrentRig());
}

} // namespace vellora
