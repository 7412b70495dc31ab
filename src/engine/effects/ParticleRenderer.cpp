/*
 * Turns the live particles into one indexed mesh each time a camera collects its draws. Collect
 * first updates the eye's velocity, which BuildSquares needs for the stretch, then uploads the
 * vertices and adds a single draw. The simulation itself stays in the ParticleSystem, which is
 * read but not changed here.
 */
#include "engine/effects/ParticleRenderer.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace vellora::engine {

// The first number of each entry is the attribute's location, the second its count of components.
// A change to `Vertex` must be matched here and in the shader.
ParticleRenderer::ParticleRenderer(std::shared_ptr<const Material> material)
    : surface(std::move(material)), buffer({sizeof(Vertex),
                                            {{0, 3, offsetof(Vertex, Center)},
                                             {1, 3, offsetof(Vertex, Stretch)},
                                             {2, 2, offsetof(Vertex, Corner)},
                                             {3, 4, offsetof(Vertex, Tint), AttributeType::NormalizedByte},
                                             {4, 4, offsetof(Vertex, Look)}}}) {
    CastsShadow = false;
}

void ParticleRenderer::OnCreate() {
    system = Object().Get<ParticleSystem>();
}

Bounds ParticleRenderer::GetBounds() const {
    Bounds bounds;
    for (const Particle& particle : system->Particles()) {
        const float size = particle.Size * system->Settings().SizeOverLife.Evaluate(particle.Age / particle.Lifetime);
        bounds.Include(Bounds::Around(particle.Position, Vector3(size)));
    }
    return bounds;
}

void ParticleRenderer::Collect(const View& view, DrawList& draws) {
    FollowEye(view.Position);
    BuildSquares();
    buffer.SetVertices(vertices);
    buffer.SetIndices(indices);
    // The draw points to this object's buffer, material and properties, so they must outlive its
    // use.
    draws.push_back({&buffer, surface.get(), {.Properties = &Properties}});
}

/// Only the first camera of a frame counts. One that has not seen the particles lately is taken to stand still.
void ParticleRenderer::FollowEye(Vector3 eye) {
    constexpr double LongestGap = 0.1;
    const double now = GetTime().Now;
    // With no earlier sighting the gap comes out as 0.2 s, beyond the longest allowed, so the
    // velocity starts at zero.
    const double gap = now - lastEyeTime.value_or(now - 2 * LongestGap);
    // A second camera at the same time has a gap of 0 and leaves the first one's velocity in
    // place; this also avoids a division by zero. An eye that moves 0.5 m in 0.02 s gets 25 m/s.
    if (gap > 0.0) {
        eyeVelocity = gap < LongestGap ? (eye - lastEye) / static_cast<float>(gap) : Vector3(0.0f);
        lastEye = eye;
        lastEyeTime = now;
    }
}

void ParticleRenderer::BuildSquares() {
    const ParticleSettings& settings = system->Settings();
    vertices.clear();
    indices.clear();
    for (const Particle& particle : system->Particles()) {
        const float life = particle.Age / particle.Lifetime;
        // Both parts are velocity times seconds, so the stretch is a length in world space.
        const Vector3 stretch = particle.Velocity * VelocityScale - eyeVelocity * CameraVelocityScale;
        const Pixel tint = ToPixel(particle.Tint * settings.ColorOverLife.Evaluate(life));
        const Vector4 look(particle.Size * settings.SizeOverLife.Evaluate(life), particle.Angle, particle.Variation,
                           life);
        const auto first = static_cast<std::uint32_t>(vertices.size());
        // The four vertices differ only in their corner, which the shader needs to spread them
        // from the shared centre.
        for (const Vector2 corner : {Vector2(-1, -1), Vector2(-1, 1), Vector2(1, 1), Vector2(1, -1)}) {
            vertices.push_back({particle.Position, stretch, corner, tint, look});
        }
        // Two triangles share the diagonal from the first corner to the third. The second particle
        // starts at vertex 4 and adds 4, 5, 6 and 4, 6, 7.
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
}

} // namespace vellora::engine
