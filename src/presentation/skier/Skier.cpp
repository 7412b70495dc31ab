/*
 * Carries the simulation's states into the scene for the player or the ghost.
 * UpdatePlayerTransform files each state into pose buffers, and RenderUpdate blends the board's
 * buffer into the object's transform for the frame. The player and the ghost are told apart by one
 * flag, which decides who writes the renderer's global shader values. Those values and the main
 * camera's culling mask are shared with the rest of the scene, so OnDestroy puts back what would
 * otherwise linger.
 */
#include "presentation/skier/Skier.h"

#include "engine/render/Renderer.h"
#include "engine/render/cameras/Camera.h"
#include "engine/scene/World.h"
#include "framework/Systems.h"
#include "framework/cameras/CameraSystem.h"
#include "framework/tracks/DMathUtil.h"
#include "presentation/cameras/CameraPose.h"
#include "presentation/skier/SkierAnimation.h"
#include "presentation/skier/SkierAnimationUpdater.h"
#include "progression/customization/assembly/SkierAssembler.h"
#include "race/GameConstants.h"
#include "race/SimulationManager.h"

namespace vellora {
namespace {

namespace ShaderIDs {
// The player writes its own place here, and the ghost writes that of the other skier it is given.
constexpr engine::PropertyId PlayerPosition = "_PlayerPosition";
// A fraction, not metres: 0 at GhostMinDistanceFade and 1 at GhostMaxDistanceFade.
constexpr engine::PropertyId PlayerDistance = "_PlayerDistance";
/// 1 while the player's position is known, for the scenery that makes way for the sight of the player.
constexpr engine::PropertyId SightClearing = "_SightClearing";
} // namespace ShaderIDs

/// At low speed the velocity says little about where the skier is going.
DQuaternion FacingOfTravel(const SimulationState& state) {
    // Both tests must pass. A squared length above 15 means a velocity of at least about 3.9,
    // which also keeps a vector near zero, without a usable direction, away from LookRotation.
    const bool fast = F64::Abs(state.SpeedOnZxPlane()) > 10 && state.Velocity.LengthSquared() > 15;
    return DMathUtil::GetDQuaternion(
        engine::LookRotation(DMathUtil::GetVector3(fast ? state.Velocity : state.Forward())));
}

} // namespace

// Call this before the parts are assembled: OnVisualsChanged reads the flag only when parts
// change, so a later call doesn't move existing parts to the ghost's layer.
void Skier::SetIsGhost(bool isGhost) {
    _isGhost = isGhost;
    if (InteractionCollider) {
        InteractionCollider->SetEnabled(!isGhost);
    }
}

SimulationState Skier::CurrentState() const {
    const SimulationManager* host = SimulationManager::Instance();
    return host ? host->GetCurrentSkierData(_isGhost) : SimulationState::NewDefault();
}

engine::Transform& Skier::CameraTargetTransform() const {
    return SkierCamTarget->GetTransform();
}

void Skier::UpdatePlayerTransform(const SimulationState& currentData, bool forceSet) {
    using namespace GameConstants;
    const auto write = [forceSet](PhysicsInterpolation& buffer, const DVector3& position, const DQuaternion& rotation) {
        if (forceSet) {
            buffer.SetTransfrom(position, rotation);
        } else {
            buffer.SetNextTransfrom(position, rotation);
        }
    };
    // The head height is the middle of the two constants, and the point above the board is that
    // less the lower one. If they were 2 and 1, the points would lie 1.5 and 0.5 above the
    // position.
    DVector3 overhead = currentData.Position;
    overhead.Y += DMath::LerpUnclamped(CAMTARGET_HEIGHT_MAX, CAMTARGET_HEIGHT_MIN, DMath::HALF);
    DVector3 aboveBoard = overhead;
    aboveBoard.Y -= CAMTARGET_HEIGHT_MIN;

    write(SkierTransform, currentData.Position, currentData.Rotation);
    // A forced set takes the skier's own rotation instead of the direction of travel.
    write(SkierCamTargetTransform, overhead, forceSet ? currentData.Rotation : FacingOfTravel(currentData));
    write(SkierCamTargetTransformDesktop, currentData.Position, currentData.Rotation);
    write(SkierCamTargetTransformDesktopHeight, aboveBoard, currentData.Rotation);
}

void Skier::RenderUpdate(F64 interpolationDelta) {
    CameraPose::Between(SkierTransform, interpolationDelta).ApplyTo(GetTransform());
    // The ghost must stay out of these globals, or the scenery would make way for it instead of
    // the player.
    if (auto* renderer = TryUse<engine::Renderer>(); renderer && !_isGhost) {
        renderer->Globals.SetVector(ShaderIDs::PlayerPosition, GetTransform().Position());
        // Not for a racer whom the finish hides, with other cameras about.
        renderer->Globals.SetFloat(ShaderIDs::SightClearing, Object().IsActiveInHierarchy() ? 1.0f : 0.0f);
    }
}

// A crash throws the body clear of where the simulation has the skier, and the sight must follow the body.
void Skier::OnAfterFrame() {
    // Taken off the height of the hips to bring the point down to about where the root would be,
    // since RenderUpdate gives the shaders the root's position. Hips at 1.4 give 0.5.
    constexpr float MiddleHeight = 0.9f;
    auto* renderer = TryUse<engine::Renderer>();
    // The search by name runs only while the player's body is a ragdoll. Otherwise the position
    // that RenderUpdate wrote stands, so this has to run after it.
    const engine::SceneObject* hips =
        renderer && !_isGhost && skierAnimationUpdater && skierAnimationUpdater->IsRagdolling() ? Object().Find("Hips")
                                                                                                : nullptr;
    if (hips) {
        renderer->Globals.SetVector(ShaderIDs::PlayerPosition,
                                    hips->GetTransform().Position() - engine::Axis::Up * MiddleHeight);
    }
}

void Skier::UpdateVisibility(const engine::Transform& otherSkier) {
    const float distance = glm::distance(GetTransform().Position(), otherSkier.Position());
    if (auto* renderer = TryUse<engine::Renderer>(); renderer && _isGhost) {
        renderer->Globals.SetVector(ShaderIDs::PlayerPosition, otherSkier.Position());
        // With the default distances, 3.5 m gives 0.5. The layer is switched off at 2 m, just
        // where this value reaches 0.
        renderer->Globals.SetFloat(ShaderIDs::PlayerDistance,
                                   engine::InverseLerp(GhostMinDistanceFade, GhostMaxDistanceFade, distance));
    }
    ShowGhostLayer(distance > VisibilityMinDistance);
}

// This and the three methods below rely on the components that OnCreate looks up among the
// children.
void Skier::Reset() {
    skierAnimation->ResetAnimation();
}

void Skier::UpdatePostTeleport() {
    skierAnimation->UpdatePostTeleport();
}

void Skier::ResetStateMachine() {
    skierAnimation->ResetStateMachine();
}

void Skier::SetAnimationValues(const SimulationState& skierData) {
    skierAnimationUpdater->SetAnimationValues(skierData);
}

void Skier::OnCreate() {
    skierAnimation = Object().GetInChildren<SkierAnimation>();
    skierAnimationUpdater = Object().GetInChildren<SkierAnimationUpdater>();
    skierAssembler = Object().GetInChildren<SkierAssembler>();
    if (skierAssembler) {
        // OnVisualsChanged uses the assembler without a test of its own, which holds because it is
        // reached only through this subscription.
        WhileAlive(skierAssembler->OnPartsChanged.Subscribe(*this, &Skier::OnVisualsChanged));
    }
    // The world must define this layer, as value() throws on an empty result.
    ghostVisualsLayer = GetWorld().Layers().Find("Ghost Visualization").value();
}

// The camera outlives the race, and the next ghost starts out as visible.
void Skier::OnDestroy() {
    ShowGhostLayer(true);
    // Only the player sets this value, so only the player clears it; a ghost that goes first must
    // not end the clearing for a player still racing.
    if (auto* renderer = TryUse<engine::Renderer>(); renderer && !_isGhost) {
        renderer->Globals.SetFloat(ShaderIDs::SightClearing, 0);
    }
}

void Skier::OnVisualsChanged() {
    if (_isGhost) {
        // Parts have to be on the layer that ShowGhostLayer switches, so each change of parts
        // applies it again.
        skierAssembler->ApplyLayerToVisibleParts(ghostVisualsLayer);
    }
}

// Without a camera nothing is applied, so a later call with the same visibility still applies it.
void Skier::ShowGhostLayer(bool visible) {
    const Systems* systems = Systems::Instance();
    if (visible == wasVisibleLastFrame || !systems || !systems->CameraSystem) {
        return;
    }
    wasVisibleLastFrame = visible;
    engine::LayerMask& mask = systems->CameraSystem->MainCamera().CullingMask;
    // Only the ghost layer's bit changes, so the rest of the mask stays as others set it.
    mask = visible ? mask | engine::MaskOf(ghostVisualsLayer) : mask & ~engine::MaskOf(ghostVisualsLayer);
}

} // namespace vellora
