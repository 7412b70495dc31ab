#pragma once

#include "engine/render/gpu/Graphics.h"
#include "engine/scene/Bounds.h"

namespace vellora::engine {

/// Thin lines in world space that the screen's cameras draw. A line with no duration shows for one frame.
class DebugLines {
public:
    struct Vertex {
        Vector3 Position;
        Pixel Tint;
    };

    DebugLines();

    void Line(Vector3 from, Vector3 to, Color color = {}, float seconds = 0.0f);
    /// The edges of a box given in the space that `toWorld` starts from.
    void Box(const Bounds& box, Color color = {}, const Matrix4& toWorld = Matrix4(1.0f));
    void Sphere(Vector3 center, float radius, Color color = {});

    /// Two for each line.
    std::span<const Vertex> Vertices() const { return vertices; }

    void Draw(Graphics& graphics);
    /// Drops the lines whose time is up.
    void Age(float seconds);

private:
    std::vector<Vertex> vertices;
    std::vector<float> secondsLeft;
    VertexBuffer buffer;
    Material material{"Unlit"};
};

} // namespace vellora::engine
