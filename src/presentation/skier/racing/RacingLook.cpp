#include "presentation/skier/racing/RacingLook.h"

#include "engine/render/meshes/MeshRenderer.h"
#include "presentation/skier/models/PartTemplate.h"
#include "progression/customization/assembly/SkierAssembler.h"

namespace vellora {
namespace {

using namespace engine;

/// In metres from the camera, halved on Low. The shadow's view from the sun counts a quarter of its distance, which is
/// always beyond this, so the shadow takes the coarse meshes. So does the ghost, which is see-through and fades out
/// where it comes close.
constexpr float CoarseFrom = 8.0f;

/// After the other see-through things, which the ghost's depth would otherwise cut a hole into.
constexpr int GhostQueue = RenderQueue::Transparent + 100;

std::vector<std::shared_ptr<const Material>> GhostMaterials(const Material& solid) {
    const auto depth = std::make_shared<Material>("Unlit", RenderState{.ColorWrite = false});
    depth->Queue = GhostQueue;
    const auto colour =
        std::make_shared<Material>("Skier GHOST", RenderState::Transparent(BlendMode::Alpha, CullMode::Back));
    colour->Queue = GhostQueue + 1;
    colour->Options = solid.Options;
    InstantiatedPart::CopyMaterialProperties(*colour, solid);
    return {depth, colour};
}

} // namespace

void RacingLook::OnCreate() {
    WhileAlive(Object().Get<SkierAssembler>()->OnPartsChanged.Subscribe(*this, &RacingLook::Apply));
}

void RacingLook::Apply() const {
    for (const PlainMesh* plain : Object().GetAllInChildren<PlainMesh>()) {
        MeshRenderer& renderer = *plain->Object().Get<MeshRenderer>();
        if (renderer.GetMesh() == plain->Shape) {
            continue;
        }
        renderer.SetMesh(plain->Shape);
        renderer.AddLod(isGhost ? 0.0f : CoarseFrom, plain->Coarse);
        if (isGhost) {
            renderer.Materials = GhostMaterials(*renderer.GetMaterial());
        }
    }
}

} // namespace vellora
