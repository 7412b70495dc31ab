#pragma once

#include "engine/render/Image.h"
#include "engine/render/Renderable.h"

namespace vellora::engine {

class ParticleSystem;

/// Draws the particles of the system on its object, oldest first, as squares that face the camera. Particles.glsl
/// shows what its material's shader is given.
class ParticleRenderer final : public Renderable {
public:
    explicit ParticleRenderer(std::shared_ptr<const Material> material);

    Bounds GetBounds() const override;
    void Collect(const View& view, DrawList& draws) override;

    /// A particle is stretched along the way that it, and against the way that the camera, covers in these seconds.
    float VelocityScale = 0.0f;
    float CameraVelocityScale = 0.0f;

private:
    struct Vertex {
        Vector3 Center;
        Vector3 Stretch;
        Vector2 Corner;
        Pixel Tint;
        /// The size, the angle, the variation and the share of its life that has passed.
        Vector4 Look;
    };

    void OnCreate() override;
    void FollowEye(Vector3 eye);
    void BuildSquares();

    std::shared_ptr<const Material> surface;
    Ref<ParticleSystem> system;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    VertexBuffer buffer;

    Vector3 lastEye{0.0f};
    Vector3 eyeVelocity{0.0f};
    std::optional<double> lastEyeTime;
};

} // namespace vellora::engine
