#pragma once

#include "engine/render/cameras/VirtualCamera.h"
#include "progression/customization/poses/CustomizationHighlights.h"

#include <optional>

namespace vellora {

class SkierAssembler;

/// Glides from the menu's camera to the skier, or one area of the skier, and back. It keeps what it shows in the right
/// half of the screen. Its object is a child of the spot on which the skier stands.
class OutfitCamera final : public engine::Component {
public:
    OutfitCamera(SkierAssembler& skier, engine::VirtualCamera& menuCamera);

    /// Takes over from the menu's camera, or hands back to it.
    void SetOpen(bool open);
    /// The skier then poses to show that area off. None shows the whole figure.
    void Highlight(std::optional<CustomizationTargets> target);

private:
    void OnCreate() override;
    void OnAfterFrame() override;
    void BeginGlide();
    void ApplyHighlight();
    engine::CameraShot WantedShot() const;

    engine::Ref<SkierAssembler> skier;
    engine::Ref<engine::VirtualCamera> menuCamera;
    engine::Ref<engine::VirtualCamera> camera;
    engine::Ref<CustomizationHighlightController> highlight;

    bool isOpen = false;
    std::optional<CustomizationTargets> area;
    /// The area's socket on the rig.
    engine::Ref<engine::SceneObject> subject;
    engine::CameraShot glideStart;
    /// 0 to 1.
    float glide = 1.0f;
};

} // namespace vellora
