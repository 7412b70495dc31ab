#pragma once

#include <span>
#include <utility>
#include <vector>

namespace vellora::engine {

/// A function of one variable, drawn through keys by cubic pieces and constant beyond the first and the last.
class Curve {
public:
    struct Key {
        float Time = 0.0f;
        float Value = 0.0f;
        /// The slopes on either side, in value per unit of time.
        float InTangent = 0.0f;
        float OutTangent = 0.0f;

        bool operator==(const Key&) const = default;
    };

    /// A (time, value) pair.
    using Point = std::pair<float, float>;

    Curve() = default;
    explicit Curve(std::vector<Key> unsortedKeys);

    /// Straight lines between points in rising order of time.
    static Curve Linear(const std::vector<Point>& points);

    /// Passes through points in rising order of time without a kink, and is level at both ends.
    static Curve Smooth(const std::vector<Point>& points);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;

    std::span<const Key> Keys() const { return keys; }
    bool IsEmpty() const { return keys.empty(); }
    float EndTime() const { return keys.empty() ? 0.0f : keys.back().Time; }

    bool operator==(const Curve&) const = default;

private:
    std::vector<Key> keys;
};

} // namespace vellora::engine
