#pragma once

#include "engine/animation/Animator.h"

#include <array>

namespace vellora {

namespace engine {
class Camera;
} // namespace engine

/// The areas of the menu skier that the camera can close in on.
enum class CustomizationTargets { HEAD, SUIT, GLOVES, SKIS };

/// For each of `CustomizationTargets` in order, the clips that show that area off.
using AreaOverrides = std::array<std::shared_ptr<engine::AnimatorOverrideController>, 4>;

/// On a rig: copies an area's clips into the controller that is playing, so its state machine runs on.
class CustomizationAnimatorOverideController : public engine::Component {
public:
    CustomizationAnimatorOverideController(engine::Animator& animator, AreaOverrides overrides)
        : MeshAnimator(animator), areas(std::move(overrides)) {}

    /// A value that is no area resets.
    void SetAnimatorOverride(CustomizationTargets target);
    /// Removes every replacement, a taunt's too.
    void ResetAnimatorOverride();

    engine::Ref<engine::Animator> MeshAnimator;

private:
    engine::AnimatorOverrideController& CurrentController();

    AreaOverrides areas;
};

/// The same by exchanging whole controllers, which starts the state machine again.
class CuustomizationAnimatorOverideController : public engine::Component {
public:
    CuustomizationAnimatorOverideController(engine::Animator& animator, engine::SharedController startAnimator,
                                            AreaOverrides overrides)
        : MeshAnimator(animator), m_StartAnimator(std::move(startAnimator)), areas(std::move(overrides)) {}

    /// A value that is no area resets.
    void SetAnimatorOverride(CustomizationTargets target);
    void ResetAnimatorOverride() { MeshAnimator->SetController(m_StartAnimator); }

    engine::Ref<engine::Animator> MeshAnimator;

private:
    engine::SharedController m_StartAnimator;
    AreaOverrides areas;
};

/// On the skier: passes the calls on to whichever rig it has now, if any.
class CustomizationAnimatorOverrideReferencer : public engine::Component {
public:
    void SetOverrideAnimator(CustomizationTargets target) const;
    void ResetAnimator() const;
};

/// On a rig: what the camera looks at for each area.
class CustomizationCameraTargetReferencer : public engine::Component {
public:
    /// In the order of `CustomizationTargets`.
    explicit CustomizationCameraTargetReferencer(std::array<engine::Ref<engine::SceneObject>, 4> areaSockets)
        : sockets(std::move(areaSockets)) {}

    /// Its own object for a value that is no area.
    engine::Ref<engine::SceneObject> GetTarget(CustomizationTargets target) const;

private:
    std::array<engine::Ref<engine::SceneObject>, 4> sockets;
};

/// Beside a `VirtualCamera` that frames one area of the menu skier.
class CustomizationHighlightController : public engine::Component {
public:
    CustomizationHighlightController(engine::SceneObject& skier, CustomizationTargets target)
        : Skier(skier), Target(target) {}

    /// Has the skier show the area and the camera look at it. Does nothing while the skier has no rig.
    void SetHighlight() const;

    engine::Ref<engine::SceneObject> Skier;
    CustomizationTargets Target;
};

/// Gives the `Camera` on its object another camera's lens.
class HighlightCameraAlignment : public engine::Component {
public:
    engine::Ref<engine::Camera> BaseCamera;

private:
    void OnFrame() override;
};

} // namespace vellora
