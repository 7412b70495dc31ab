/*
 * Creates three child lines and places them anew in each frame from the player's current
 * simulation state. The settings switch their objects on and off, at the start and whenever they
 * change. The third line compares the direction with that of the previous frame, so `prevDir` and
 * `prevRotationAngle` carry over between frames.
 */
#include "presentation/effects/DebugSkierLines.h"

#include "engine/render/StandardMaterials.h"
#include "engine/render/meshes/LineRenderer.h"
#include "framework/settings/InputSettings.h"
#include "framework/tracks/DMathUtil.h"
#include "race/SimulationManager.h"
#include "race/controls/MobileInput.h"

namespace vellora {

using namespace engine;

namespace {

SceneObject& CreateDebugLine(SceneObject& parent, std::string name, Color color) {
    auto& line = parent.CreateChild(std::move(name)).Add<LineRenderer>(UnlitMaterial(color, RenderState::Overlay()));
    // The points are local, so `PointDebugLine` can turn a line through its transform alone.
    line.UseWorldSpace = false;
    line.StartWidth = line.EndWidth = 0.03f;
    return line.Object();
}

void PointDebugLine(SceneObject& line, Vector3 base, Vector3 direction, float yaw) {
    line.GetTransform().SetPose(base, AngleAxis(yaw, Axis::Up));
    line.Get<LineRenderer>()->Points = {Vector3(0.0f), direction};
}

} // namespace

void DebugSkierLines::OnCreate() {
    forwardLine = CreateDebugLine(Object(), "Forward", {0.1f, 0.3f, 1.0f});
    steeringLine = CreateDebugLine(Object(), "Steering", {0.0f, 0.7f, 0.2f});
    steeringPowerLine = CreateDebugLine(Object(), "Steering Power", {1.0f, 0.1f, 0.1f});
}

void DebugSkierLines::OnEnable() {
    WhileEnabled(inputSettings.OnChanged.Subscribe(*this, &DebugSkierLines::OnInputSettingsChanged));
}

void DebugSkierLines::OnInputSettingsChanged() const {
    forwardLine->SetActive(inputSettings.enableSkierDebugLines);
    steeringLine->SetActive(inputSettings.enableSkierDebugLines);
    steeringPowerLine->SetActive(inputSettings.enableSteeringPowerDebugLine);
}

void DebugSkierLines::OnFrame() {
    const SimulationManager* host = SimulationManager::Instance();
    if (!host) {
        return;
    }
    const SimulationState state = host->GetCurrentPlayerData();
    const Vector3 base = DMathUtil::GetVector3(state.Position) + Axis::Up * yOffset;
    const Vector3 direction = DMathUtil::GetVector3(state.DirectionOnXzPlane());
    if (inputSettings.enableSkierDebugLines) {
        PointDebugLine(*forwardLine, base, direction, 0.0f);
        // Half input to the right turns the line by 45 degrees, full input by 90.
        PointDebugLine(*steeringLine, base, direction, MobileInput::Of(GetWorld()).RelativeInput.x * 90.0f);
    }
    // `SteeringPowerYaw` divides by the frame's duration.
    if (inputSettings.enableSteeringPowerDebugLine && GetTime().Delta > 0.0f) {
        PointDebugLine(*steeringPowerLine, base, direction, SteeringPowerYaw(direction));
    }
    // Kept up to date while the line is hidden too, so that showing it does not measure a turn
    // gathered over many frames.
    prevDir = direction;
}

float DebugSkierLines::SteeringPowerYaw(Vector3 direction) {
    const float seconds = GetTime().Delta;
    // The signed turn about the vertical axis, which does not depend on the length of either
    // direction.
    const float angle = DMath::Atan2(glm::cross(prevDir, direction).y, glm::dot(prevDir, direction));
    // A steady 0.02 radians per frame of 0.02 s is 1 radian per second, which gives 20 degrees by
    // default.
    return Lerp(std::exchange(prevRotationAngle, angle), angle, seconds) / seconds * rotationMultiplier;
}

} // namespace vellora
