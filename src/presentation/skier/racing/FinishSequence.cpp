/*
 * Plays the scene after a race: a skier sweeps in and turns while a camera moves closer. It asks
 * the simulation for its status in each frame, builds the scene on the first finished one and
 * destroys it once the status is another or the simulation is gone. `seconds` drives both
 * movements, and positions are given in this object's frame, then dropped onto the snow.
 */
#include "presentation/skier/racing/FinishSequence.h"

#include "engine/physics/Collider.h"
#include "engine/render/cameras/VirtualCamera.h"
#include "presentation/skier/SkierFigure.h"
#include "progression/customization/poses/SkierFinishAnimation.h"
#include "race/ISkierView.h"
#include "race/SimulationManager.h"

#include <cmath>

namespace vellora {
namespace {

using namespace engine;

constexpr float SweepSeconds = 1.7f;
/// The sweep is the curve from here, drawn towards the corner, to the origin.
const Vector3 SweepStart{-2.6f, 0.0f, 8.0f};
// Pulls the curve towards itself without lying on it: halfway through the time the skier is near x
// = -1.2, z = 0.05.
const Vector3 SweepCorner{-2.8f, 0.0f, -1.2f};
constexpr float FinalHeading = 32.0f;

/// The camera closes in, and keeps the skier to the right of the results.
constexpr float DollySeconds = 4.0f;
// In both camera positions y is the height above the snow at that spot, whereas the focus is a
// plain point in this object's frame.
const Vector3 CameraStart{1.0f, 1.3f, 7.5f};
const Vector3 CameraEnd{1.4f, 1.15f, 5.9f};
const Vector3 CameraFocus{1.85f, 1.15f, 0.0f};
constexpr float FieldOfView = 40.0f;

/// One that finished first has stopped in the arena, in the camera's way. The next race makes a new one.
void HideGhost(const SimulationManager& host) {
    // Without a ghost the cast gives null and nothing is hidden.
    if (const auto* ghost = dynamic_cast<Component*>(host.GhostSkier())) {
        ghost->Object().SetActive(false);
    }
}

} // namespace

void FinishSequence::OnFrame() {
    const SimulationManager* host = SimulationManager::Instance();
    if (!host || host->Status() != SimulationStatus::Finished) {
        if (scene) {
            scene->DestroyNow();
        }
        return;
    }
    // Starts from zero with each new scene, so this has to come before the scene is made.
    seconds = scene ? seconds + GetTime().Delta : 0.0f;
    if (!scene) {
        scene = Object().Instantiate("Finish", [this](SceneObject& root) { BuildScene(root); });
        HideGhost(*host);
    }
    // Also runs in the frame that builds the scene, so the figure and the camera are not left at
    // their initial places.
    PlaceSkier(Clamp01(seconds / SweepSeconds));
    PlaceCamera();
}

void FinishSequence::BuildScene(SceneObject& root) {
    SceneObject& figure = root.CreateChild("Figure");
    BuildSkierFigure(figure);
    skier = AddFinishPoses(figure);
    camera = root.CreateChild("Finish Camera");
    camera->Add<VirtualCamera>(CameraPriority, FieldOfView);
}

void FinishSequence::PlaceSkier(float progress) const {
    // What is left of the curve shrinks with the square of the remaining time, so the skier
    // brakes: at half time a quarter is left.
    const float left = (1.0f - progress) * (1.0f - progress);
    const Vector3 position = SweepStart * (left * left) + SweepCorner * (2.0f * left * (1.0f - left));
    const float heading = Lerp(180.0f, FinalHeading, SmoothStep(progress * 1.1f));
    skier->GetTransform().SetLocalRotation(AngleAxis(heading, Axis::Up));
    skier->GetTransform().SetPosition(OnSnow(position));
    // Upright at both ends, leaning furthest midway.
    skier->Lean = -std::sin(Pi * progress);
    skier->Height = 0.7f;
    // At 0.9 the skier is about 6 cm from the end.
    skier->HasFinishedSweep = progress > 0.9f;
}

void FinishSequence::PlaceCamera() const {
    const Vector3 place = Lerp(CameraStart, CameraEnd, SmoothStep(seconds / DollySeconds));
    camera->GetTransform().SetPosition(OnSnow(place) + Axis::Up * place.y);
    camera->GetTransform().LookAt(GetTransform().TransformPoint(CameraFocus));
}

// Gives a world position and ignores the height of `local`. The ray covers 3 m above and below
// this object's level; if it hits nothing, the point on that level is used.
Vector3 FinishSequence::OnSnow(Vector3 local) const {
    constexpr float Reach = 3.0f;
    const Vector3 level = GetTransform().TransformPoint({local.x, 0.0f, local.z});
    const auto snow = Raycast(GetWorld(), {level + Axis::Up * Reach, -Axis::Up}, 2.0f * Reach);
    return snow ? snow->Point : level;
}

} // namespace vellora
