#pragma once

#include "collision/PhysicsInterpolation.h"
#include "engine/scene/Component.h"
#include "race/ISkierView.h"
#include "simulation/SimulationState.h"

namespace vellora {

class SkierAnimation;
class SkierAnimationUpdater;
class SkierAssembler;

/// The root of the player's or the ghost's object in a race, and the one bridge from its simulation to the scene.
class Skier final : public engine::Component, public ISkierView {
public:
    bool IsGhost() const { return _isGhost; }
    void SetIsGhost(bool isGhost);

    /// The default state without a race host.
    SimulationState CurrentState() const;
    SkierStatus CurrentStatus() const { return CurrentState().SkierStatus; }

    engine::Transform& BodyTransform() const override { return GetTransform(); }
    engine::Transform& CameraTargetTransform() const override;
    void UpdatePlayerTransform(const SimulationState& currentData, bool forceSet) override;
    void RenderUpdate(F64 interpolationDelta) override;
    void UpdateVisibility(const engine::Transform& otherSkier) override;
    void Reset() override;
    void UpdatePostTeleport() override;
    void ResetStateMachine() override;
    void SetAnimationValues(const SimulationState& skierData) override;

    engine::Ref<engine::SceneObject> SkierCamTarget;
    /// What trigger volumes notice; enabled on the player only.
    engine::Ref<engine::Component> InteractionCollider;

    /// Metres from the other skier: at or within the first the ghost is hidden, and it fades in between the others.
    float VisibilityMinDistance = 2.0f;
    float GhostMinDistanceFade = 2.0f;
    float GhostMaxDistanceFade = 5.0f;

    /// The board's last two poses.
    PhysicsInterpolation SkierTransform{true};
    /// For the cameras: at head height and facing the direction of travel; the board; just above the board.
    PhysicsInterpolation SkierCamTargetTransform{true};
    PhysicsInterpolation SkierCamTargetTransformDesktop{true};
    PhysicsInterpolation SkierCamTargetTransformDesktopHeight{true};

private:
    void OnCreate() override;
    void OnAfterFrame() override;
    void OnDestroy() override;
    void OnVisualsChanged();
    void ShowGhostLayer(bool visible);

    engine::Ref<SkierAnimation> skierAnimation;
    engine::Ref<SkierAnimationUpdater> skierAnimationUpdater;
    engine::Ref<SkierAssembler> skierAssembler;
    int ghostVisualsLayer = 0;
    bool _isGhost = false;
    bool wasVisibleLastFrame = true;
};

} // namespace vellora
