#pragma once

#include "engine/scene/Math.h"

#include <cmath>

namespace vellora::engine {

/// An upright rectangle. In widgets, as for pointers, y points up.
struct Rect {
    Vector2 Min{0.0f};
    Vector2 Max{0.0f};

    Vector2 Size() const { return Max - Min; }
    Vector2 Center() const { return (Min + Max) * 0.5f; }
    bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }
    bool Contains(Vector2 point) const {
        return point.x >= Min.x && point.x < Max.x && point.y >= Min.y && point.y < Max.y;
    }
    Rect Inset(float distance) const { return {Min + distance, Max - distance}; }
    Rect Intersection(const Rect& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }
    bool operator==(const Rect&) const = default;
};

/// A distance at each side of a rectangle.
struct Edges {
    constexpr Edges(float all = 0.0f) : Edges(all, all) {}
    constexpr Edges(float horizontal, float vertical) : Edges(horizontal, vertical, horizontal, vertical) {}
    constexpr Edges(float left, float top, float right, float bottom)
        : Left(left), Top(top), Right(right), Bottom(bottom) {}

    Vector2 Low() const { return {Left, Bottom}; }
    Vector2 Total() const { return {Left + Right, Top + Bottom}; }

    float Left, Top, Right, Bottom;
};

/// Points of a rectangle, as shares of its size.
namespace Anchor {
inline const Vector2 TopLeft{0.0f, 1.0f};
inline const Vector2 Top{0.5f, 1.0f};
inline const Vector2 TopRight{1.0f, 1.0f};
inline const Vector2 Left{0.0f, 0.5f};
inline const Vector2 Center{0.5f, 0.5f};
inline const Vector2 Right{1.0f, 0.5f};
inline const Vector2 BottomLeft{0.0f, 0.0f};
inline const Vector2 Bottom{0.5f, 0.0f};
inline const Vector2 BottomRight{1.0f, 0.0f};
} // namespace Anchor

/// `Start` is the left or the top.
enum class Align { Start, Center, End, Stretch };

/// The share of spare room that lies before something aligned this way.
constexpr float ShareBefore(Align align) {
    return align == Align::Start ? 0.0f : align == Align::End ? 1.0f : 0.5f;
}

/// Maps one plane to another: where the unit vectors and the origin land.
struct Affine2 {
    Vector2 X{1.0f, 0.0f};
    Vector2 Y{0.0f, 1.0f};
    Vector2 Origin{0.0f};

    Vector2 Apply(Vector2 point) const { return Origin + X * point.x + Y * point.y; }

    /// Not finite for a map that collapses the plane.
    Vector2 Unapply(Vector2 point) const {
        const Vector2 offset = point - Origin;
        return Vector2(offset.x * Y.y - offset.y * Y.x, offset.y * X.x - offset.x * X.y) / (X.x * Y.y - X.y * Y.x);
    }

    /// The smallest upright rectangle around the mapped one.
    Rect Enclose(const Rect& rect) const {
        const Vector2 reach = (glm::abs(X) * rect.Size().x + glm::abs(Y) * rect.Size().y) * 0.5f;
        return {Apply(rect.Center()) - reach, Apply(rect.Center()) + reach};
    }

    Vector2 Scale() const { return {glm::length(X), glm::length(Y)}; }
    bool IsUpright() const { return X.y == 0.0f && Y.x == 0.0f && X.x > 0.0f && Y.y > 0.0f; }

    /// `inner` first, then this.
    Affine2 operator*(const Affine2& inner) const {
        return {X * inner.X.x + Y * inner.X.y, X * inner.Y.x + Y * inner.Y.y, Apply(inner.Origin)};
    }
};

} // namespace vellora::engine
