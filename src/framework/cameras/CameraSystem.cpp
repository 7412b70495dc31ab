/*
 * Maintains the main camera's overlay stack, sorted by priority, and measures distances in that
 * camera's picture. A CameraStackPriority adds its object's camera when enabled and takes it out
 * when disabled. The system is found through the application root, and the code outside
 * CameraSystem copes with there being none.
 */
#include "framework/cameras/CameraSystem.h"

#include "engine/scene/SceneObject.h"
#include "framework/Systems.h"

namespace vellora {
namespace {

using CameraRef = engine::Ref<engine::Camera>;

int PriorityOf(const CameraRef& camera) {
    const auto* place = camera->Object().Get<CameraStackPriority>();
    return place ? place->Priority : 0;
}

CameraSystem* RootCameraSystem() {
    return Systems::Instance() ? Systems::Instance()->CameraSystem : nullptr;
}

} // namespace

// Creates the camera on first use if the object has none, so this const method can still change
// the object.
engine::Camera& CameraSystem::MainCamera() const {
    return Object().GetOrAdd<engine::Camera>();
}

engine::CameraBrain& CameraSystem::CamrigBrain() const {
    return Object().GetOrAdd<engine::CameraBrain>();
}

void CameraSystem::AddToCameraStack(engine::Camera& camera) {
    std::vector<CameraRef>& stack = MainCamera().OverlayStack;
    // References that have become null must go first, since PriorityOf dereferences each entry
    // during the sort.
    std::erase(stack, nullptr);
    camera.IsOverlay = true;
    stack.emplace_back(camera);
    // Stable, so cameras of equal priority draw in the order they were added. A new camera of
    // priority 0 joining a stack of 0 and 5 lands between the two.
    std::stable_sort(stack.begin(), stack.end(),
                     [](const CameraRef& a, const CameraRef& b) { return PriorityOf(a) < PriorityOf(b); });
}

void CameraSystem::RemoveFromCameraStack(engine::Camera& camera) {
    std::vector<CameraRef>& stack = MainCamera().OverlayStack;
    if (const auto found = std::find(stack.begin(), stack.end(), CameraRef(camera)); found != stack.end()) {
        stack.erase(found);
    }
}

void CameraStackPriority::OnEnable() {
    // Remembered so that OnDisable leaves the stack that was joined, whatever the root points to
    // by then. Null means that no stack was joined.
    joined = autoAddCamera ? RootCameraSystem() : nullptr;
    if (joined) {
        joined->AddToCameraStack(Object().GetOrAdd<engine::Camera>());
    }
}

void CameraStackPriority::OnDisable() {
    if (auto* camera = Object().Get<engine::Camera>(); camera && joined) {
        joined->RemoveFromCameraStack(*camera);
    }
}

float Misc::ViewPortDistance(engine::Vector3 worldPositionA, engine::Vector3 worldPositionB) {
    const CameraSystem* system = RootCameraSystem();
    if (!system) {
        return -1;
    }
    const engine::Camera& camera = system->MainCamera();
    // The conversion to Vector2 drops the depth. Points seen at (0.2, 0.5) and (0.5, 0.9) are 0.5
    // apart.
    return glm::length(
        engine::Vector2(camera.WorldToViewport(worldPositionA) - camera.WorldToViewport(worldPositionB)));
}

} // namespace vellora
