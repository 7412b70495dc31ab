/*
 * Points the player to the next gate when it is outside the main camera's horizontal view. OnFrame
 * picks the gate, IsGateVisible reduces camera and flags to points and directions on the ground
 * plane, and Show turns the answer into at most one active indicator. Without a race, a camera
 * system or a gate left, the answer falls back to Visible, which hides both.
 */
#include "ui/race/hud/GatePreview.h"

#include "engine/render/cameras/Camera.h"
#include "framework/Systems.h"
#include "framework/cameras/CameraSystem.h"
#include "race/SimulationManager.h"
#include "race/gates/GameRaceWorld.h"
#include "race/gates/Gate.h"

namespace vellora {

using engine::Vector2;

namespace {

Vector2 OnGround(engine::Vector3 point) {
    return {point.x, point.z};
}

// A vector too short to have a direction becomes zero instead of being divided by almost nothing.
Vector2 DirectionOf(Vector2 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector2(0.0f);
}

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Null past the last gate.
const Gate* NextGate(SimulationManager& host) {
    const GameRaceWorld* world = host.GetHostGameManager().RaceWorld();
    const int index = host.GetCurrentPlayerData().CurrentFlagPair;
    if (!world || index < 0 || index >= std::ssize(world->LiveSkierGateInfos())) {
        return nullptr;
    }
    return world->LiveSkierGateInfos()[static_cast<std::size_t>(index)].GateObject.Get();
}

} // namespace

GateVisibility GatePreview::IsGateVisible(const Gate& gate) {
    const engine::Camera& camera = Systems::Get().CameraSystem->MainCamera();
    const float aspect = camera.Size().Aspect();
    // The camera's angle is vertical and in degrees, so it is widened by the aspect ratio through
    // its tangent: 60 degrees at 16:9 gives about 91.5 degrees, here in radians.
    const float fieldOfView = 2.0f * std::atan(std::tan(engine::Radians(camera.FieldOfView) / 2.0f) * aspect);
    const engine::Transform& eye = camera.GetTransform();
    return IsGateVisible(OnGround(gate.LeftFlagPosition()), OnGround(gate.RightFlagPosition()),
                         {OnGround(eye.Position()), DirectionOf(OnGround(eye.Forward())), fieldOfView});
}

GateVisibility GatePreview::IsGateVisible(Vector2 leftFlag, Vector2 rightFlag, const Sight& sight) {
    const auto isInView = [&](Vector2 flag) {
        // A larger cosine means a smaller angle: with a 90 degree field, a flag is in view while
        // the dot product exceeds 0.707.
        return glm::dot(sight.View, DirectionOf(flag - sight.Eye)) > std::cos(sight.FieldOfView / 2.0f);
    };
    // Close to a gate both flags can be out of view while the camera looks between them, which the
    // ray test catches.
    if (isInView(leftFlag) || isInView(rightFlag) ||
        RayLineSegmentIntersection(sight.Eye, sight.View, leftFlag, rightFlag)) {
        return GateVisibility::Visible;
    }
    const Vector2 toMiddle = DirectionOf((leftFlag + rightFlag) / 2.0f - sight.Eye);
    // With the view at (0, 1) and the gate towards (1, 0), the cross product is 1, so the gate is
    // to the right. A gate exactly behind gives 0 and counts as left.
    return Cross(toMiddle, sight.View) > 0.0f ? GateVisibility::NotVisibleRight : GateVisibility::NotVisibleLeft;
}

bool GatePreview::RayLineSegmentIntersection(Vector2 origin, Vector2 direction, Vector2 a, Vector2 b) {
    const float denominator = Cross(direction, b - a);
    if (denominator == 0.0f) {
        return false;
    }
    // From (0, 0) along (0, 1), the segment from (-1, 2) to (3, 2) gives a denominator of -4,
    // alongSegment 0.25 and alongRay 2: a hit a quarter of the way along, two units ahead.
    const float alongSegment = Cross(direction, origin - a) / denominator;
    const float alongRay = Cross(b - a, origin - a) / denominator;
    return alongSegment >= 0.0f && alongSegment <= 1.0f && alongRay > 0.0f;
}

void GatePreview::OnStart() {
    Show(GateVisibility::Visible);
    if (!Systems::Get().Config.ShowGateIndicators.BoolValue()) {
        Object().SetActive(false);
    }
}

void GatePreview::OnFrame() {
    SimulationManager* host = SimulationManager::Instance();
    const Gate* gate = host && Systems::Get().CameraSystem ? NextGate(*host) : nullptr;
    Show(gate ? IsGateVisible(*gate) : GateVisibility::Visible);
}

void GatePreview::Show(GateVisibility visibility) {
    leftIndicator->SetActive(visibility == GateVisibility::NotVisibleLeft);
    rightIndicator->SetActive(visibility == GateVisibility::NotVisibleRight);
}

} // namespace vellora
