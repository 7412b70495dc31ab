#pragma once

#include "engine/render/cameras/Camera.h"
#include "engine/render/gpu/Material.h"
#include "presentation/SceneLayers.h"

namespace vellora {

/// Darkens the mountain during a stop of the tutorial: a veil hangs before the main camera, and a second camera draws
/// the highlighted layers over it. Its object is inactive while nothing is dimmed.
class TutorialHighlightScreen final : public engine::Component {
public:
    /// Null without one. A second one removes itself.
    static TutorialHighlightScreen* Instance(engine::World& world);

    /// Both fade in real time.
    void PlayIntro() { wantedDarkness = 1.0f; }
    void PlayOutro() { wantedDarkness = 0.0f; }

    /// Metres.
    float distanceFromNearClipPlane = 0.01f;
    engine::LayerMask highlightLayer = engine::MaskOf(SceneLayer::Player);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnAfterFrame() override;
    /// After whatever moves the main camera.
    int ExecutionOrder() const override { return 10000; }

    void FollowMainCamera();

    engine::Ref<engine::Camera> highlighter;
    engine::Ref<engine::SceneObject> veil;
    std::shared_ptr<engine::Material> paint;
    float darkness = 0.0f;
    float wantedDarkness = 0.0f;
};

} // namespace vellora
