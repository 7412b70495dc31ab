/*
 * Gathers coloured lines in world space, draws them in one call and drops them as their time runs
 * out. Line n owns vertices 2n and 2n + 1 and entry n of `secondsLeft`, so the two lists must
 * change together. A line without a duration is seen only if `Draw` comes before the next `Age`.
 */
#include "engine/render/DebugLines.h"

#include <cmath>

namespace vellora::engine {

DebugLines::DebugLines()
    : buffer({sizeof(Vertex),
              {{0, 3, offsetof(Vertex, Position)}, {3, 4, offsetof(Vertex, Tint), AttributeType::NormalizedByte}}},
             Topology::Lines) {
    material.SetMatrix("_ObjectToWorld", Matrix4(1.0f));
}

void DebugLines::Line(Vector3 from, Vector3 to, Color color, float seconds) {
    vertices.insert(vertices.end(), {{from, ToPixel(color)}, {to, ToPixel(color)}});
    secondsLeft.push_back(seconds);
}

void DebugLines::Box(const Bounds& box, Color color, const Matrix4& toWorld) {
    // Each bit picks the low or high side of one axis: 5 means high X, low Y, high Z.
    const auto corner = [&](int bits) -> Vector3 {
        return toWorld * Vector4(glm::mix(box.Min, box.Max, Vector3(bits & 1, bits >> 1 & 1, bits >> 2)), 1.0f);
    };
    for (int bits = 0; bits < 8; ++bits) {
        for (const int axis : {1, 2, 4}) {
            // An edge joins corners that differ in one bit. Starting only where that bit is clear
            // draws each of the 12 edges once.
            if (!(bits & axis)) {
                Line(corner(bits), corner(bits | axis), color);
            }
        }
    }
}

void DebugLines::Sphere(Vector3 center, float radius, Color color) {
    constexpr int Steps = 24;
    // A point on the circle through `axis` and the one after it, with Z wrapping round to X.
    const auto point = [&](int axis, int step) {
        Vector3 offset(0.0f);
        offset[axis] = std::cos(2 * Pi * static_cast<float>(step) / Steps);
        offset[(axis + 1) % 3] = std::sin(2 * Pi * static_cast<float>(step) / Steps);
        return center + offset * radius;
    };
    for (int axis = 0; axis < 3; ++axis) {
        for (int step = 0; step < Steps; ++step) {
            Line(point(axis, step), point(axis, step + 1), color);
        }
    }
}

void DebugLines::Draw(Graphics& graphics) {
    if (!vertices.empty()) {
        buffer.SetVertices(vertices);
        graphics.Draw(buffer, material);
    }
}

void DebugLines::Age(float seconds) {
    std::size_t kept = 0;
    for (std::size_t line = 0; line < secondsLeft.size(); ++line) {
        // A duration of 0 fails this even when no time has passed. Kept lines move down in place,
        // which cannot overwrite an unread one, as `kept` never exceeds `line`.
        if (secondsLeft[line] > seconds) {
            vertices[2 * kept] = vertices[2 * line];
            vertices[2 * kept + 1] = vertices[2 * line + 1];
            secondsLeft[kept++] = secondsLeft[line] - seconds;
        }
    }
    vertices.resize(2 * kept);
    secondsLeft.resize(kept);
}

} // namespace vellora::engine
