#include "presentation/skier/SkierTemplates.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TriggerVolume.h"
#include "presentation/SceneLayers.h"
#include "presentation/audio/SkierAudio.h"
#include "presentation/skier/Skier.h"

namespace vellora {
namespace {

void BuildSkier(engine::SceneObject& root, bool isGhost) {
    auto& skier = root.Add<Skier>();
    skier.InteractionCollider = root.Add<engine::TriggerProbe>();
    skier.SetIsGhost(isGhost);
    skier.SkierCamTarget = root.CreateChild("Camera Target");
    skier.SkierCamTarget->GetTransform().SetLocalPosition({0.0f, 1.35f, 0.0f});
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
