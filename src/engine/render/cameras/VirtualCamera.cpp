/*
 * Keeps a list of the enabled virtual cameras, shared through their world, in the order they were
 * enabled, and picks the foremost from it. Disabling removes a camera, so one that is enabled
 * again counts as the latest.
 */
#include "engine/render/cameras/VirtualCamera.h"

#include "engine/scene/World.h"

namespace vellora::engine {
namespace {

struct EnabledVirtualCameras {
    std::vector<VirtualCamera*> InOrder;
};

} // namespace

VirtualCamera* VirtualCamera::Foremost(World& world) {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : world.Shared<EnabledVirtualCameras>().InOrder) {
        // The `>=` lets the later of equals win: of priorities 10, 20 and 20 the third is chosen.
        if (!best || camera->Priority >= best->Priority) {
            best = camera;
        }
    }
    return best;
}

CameraShot VirtualCamera::Shot() const {
    const Vector3 position = GetTransform().Position();
    return {position, LookAt ? LookRotation(LookAt->GetTransform().Position() - position) : GetTransform().Rotation(),
            FieldOfView};
}

void VirtualCamera::OnEnable() {
    GetWorld().Shared<EnabledVirtualCameras>().InOrder.push_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase(GetWorld().Shared<EnabledVirtualCameras>().InOrder, this);
}

} // namespace vellora::engine
