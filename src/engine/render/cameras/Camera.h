#pragma once

#include "engine/render/View.h"
#include "engine/render/gpu/Texture.h"
#include "engine/scene/Component.h"

namespace vellora::engine {

enum class ClearMode { SolidColor, DepthOnly };

/// Looks along its object's forward axis and draws in every frame while it is enabled.
class Camera : public Component {
public:
    /// Of its target, else of the screen.
    PixelSize Size() const;
    float Aspect() const { return Size().Aspect(); }
    View GetView() const;

    /// X and y run from 0 to 1 across the picture; z is metres ahead of the camera, negative behind it.
    Vector3 WorldToViewport(Vector3 point) const;
    /// The same with x and y in pixels from the bottom left corner.
    Vector3 WorldToScreen(Vector3 point) const;

    /// Vertical, in degrees.
    float FieldOfView = 60.0f;
    float NearPlane = 0.3f;
    float FarPlane = 30000.0f;
    bool Orthographic = false;
    /// Half the height that an orthographic camera sees, in metres.
    float OrthographicSize = 5.0f;

    LayerMask CullingMask = AllLayers;
    /// Above 1 keeps detail further out.
    float LodBias = 1.0f;
    ClearMode Clear = ClearMode::SolidColor;
    Color Background = Color::Hex(0x9CC4EC);
    /// Lower draws first.
    float Depth = 0.0f;
    /// Null draws to the screen.
    std::shared_ptr<const RenderTarget> Target;

    /// An overlay draws only as part of another camera's stack: over its picture, with a fresh depth buffer.
    bool IsOverlay = false;
    std::vector<Ref<Camera>> OverlayStack;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace vellora::engine
