/*
 * Works out a camera's view from its transform and settings on each call, and keeps the camera in
 * the renderer's list while it is enabled.
 */
#include "engine/render/cameras/Camera.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"

namespace vellora::engine {

PixelSize Camera::Size() const {
    return Target ? Target->Size() : Renderer::Of(*this).ScreenSize();
}

View Camera::GetView() const {
    return {GetTransform().Position(), GetTransform().Rotation(),
            Orthographic ? View::Orthographic(OrthographicSize, Aspect(), NearPlane, FarPlane)
                         : View::Perspective(FieldOfView, Aspect(), NearPlane, FarPlane),
            CullingMask};
}

Vector3 Camera::WorldToViewport(Vector3 point) const {
    const Vector4 clip = GetView().WorldToClip * Vector4(point, 1.0f);
    // Measured along the forward axis, as w does not hold the distance for an orthographic camera.
    const float ahead = glm::dot(point - GetTransform().Position(), GetTransform().Forward());
    // Dividing by w gives -1 to 1 across the picture, so 0.5 becomes 0.75. Where w is 0 the centre
    // stands in.
    return {clip.w == 0.0f ? Vector2(0.5f) : Vector2(clip) / clip.w * 0.5f + 0.5f, ahead};
}

Vector3 Camera::WorldToScreen(Vector3 point) const {
    return WorldToViewport(point) * Vector3(Size().Width, Size().Height, 1.0f);
}

void Camera::OnEnable() {
    Renderer::Of(*this).cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Renderer::Of(*this).cameras, this);
}

} // namespace vellora::engine
