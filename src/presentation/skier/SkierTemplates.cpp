/*
 * Builds the player's skier and the ghost from one shared routine, told apart by a flag. The root
 * carries the `Skier`, and beneath it hang a camera target and a figure that holds everything
 * concerned with looks and animation. Only the player also gets a scene layer and sounds.
 */
#include "presentation/skier/SkierTemplates.h"

#include "engine/render/ProjectedShadow.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TriggerVolume.h"
#include "presentation/SceneLayers.h"
#include "presentation/audio/SkierAudio.h"
#include "presentation/effects/looks/RaceEffects.h"
#include "presentation/skier/Skier.h"
#include "presentation/skier/SkierAnimation.h"
#include "presentation/skier/SkierAnimationUpdater.h"
#include "presentation/skier/SkierFigure.h"
#include "presentation/skier/SkierKit.h"
#include "presentation/skier/racing/RacingLook.h"

namespace vellora {
namespace {

/// The components of the figure look for each other on this one object.
void BuildFigure(engine::SceneObject& figure, bool isGhost) {
    // Comes first, as it adds the shadow that is switched off for a ghost below.
    BuildSkierFigure(figure, FigureTrail::On);
    figure.Add<SkierAnimation>(SkierKit::Of(figure.GetWorld())->RaceController);
    auto& updater = figure.Add<SkierAnimationUpdater>();
    updater.LeanLerpSpeed = 4.5f;
    // Full lean at 14 metres per second squared, for example when turning at 1 radian per second
    // at a speed of 14 metres per second.
    updater.LeanPerTurnAcceleration = 1.0f / 14.0f;
    figure.Add<RacingLook>(isGhost);
    AddFigureEffects(figure, isGhost);
    if (isGhost) {
        figure.Get<engine::ProjectedShadow>()->SetEnabled(false);
    }
}

void BuildSkier(engine::SceneObject& root, bool isGhost) {
    auto& skier = root.Add<Skier>();
    skier.InteractionCollider = root.Add<engine::TriggerProbe>();
    skier.SetIsGhost(isGhost);
    // A sibling of the figure, so that changes of rig and crashes inside the figure don't move it.
    skier.SkierCamTarget = root.CreateChild("Camera Target");
    skier.SkierCamTarget->GetTransform().SetLocalPosition({0.0f, 1.35f, 0.0f});
    BuildFigure(root.CreateChild("Figure"), isGhost);
}

} // namespace

void BuildPlayerSkier(engine::SceneObject& root) {
    root.SetLayer(SceneLayer::Player);
    BuildSkier(root, false);
    root.CreateChild("Sounds").Add<SkierAudio>();
}

void BuildGhostSkier(engine::SceneObject& root) {
    BuildSkier(root, true);
}

} // namespace vellora
