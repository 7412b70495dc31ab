/*
 * Builds and evaluates curves of cubic pieces. `Linear` and `Smooth` differ only in the tangents
 * they give their keys. The constructor sorts the keys, which the binary search in `Evaluate`
 * relies on to find the piece that `Hermite` then works out.
 */
#include "engine/animation/Curve.h"

#include <algorithm>

namespace vellora::engine {
namespace {

float Slope(const Curve::Point& from, const Curve::Point& to) {
    // Points at the same time get a level slope instead of a division by zero.
    return to.first > from.first ? (to.second - from.second) / (to.first - from.first) : 0.0f;
}

float Hermite(const Curve::Key& from, const Curve::Key& to, float time) {
    const float span = to.Time - from.Time;
    const float t = (time - from.Time) / span;
    const float rise = to.Value - from.Value;
    // The bulges say how far each tangent departs from the straight line. From (0, 0) to (2, 4)
    // with tangents of 2 both are 2 * 2 - 4 = 0, and time 1 gives 2.
    const float bulgeAtStart = from.OutTangent * span - rise;
    const float bulgeAtEnd = rise - to.InTangent * span;
    return from.Value + t * (rise + (1.0f - t) * (bulgeAtStart * (1.0f - t) + bulgeAtEnd * t));
}

} // namespace

Curve::Curve(std::vector<Key> unsortedKeys) : keys(std::move(unsortedKeys)) {
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Key& left, const Key& right) { return left.Time < right.Time; });
}

Curve Curve::Linear(const std::vector<Point>& points) {
    std::vector<Key> keys;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const float in = i > 0 ? Slope(points[i - 1], points[i]) : 0.0f;
        const float out = i + 1 < points.size() ? Slope(points[i], points[i + 1]) : 0.0f;
        keys.push_back({points[i].first, points[i].second, in, out});
    }
    return Curve(std::move(keys));
}

Curve Curve::Smooth(const std::vector<Point>& points) {
    std::vector<Key> keys;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const float slope = i > 0 && i + 1 < points.size() ? Slope(points[i - 1], points[i + 1]) : 0.0f;
        keys.push_back({points[i].first, points[i].second, slope, slope});
    }
    return Curve(std::move(keys));
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) {
        return 0.0f;
    }
    // The key found lies strictly after `time` and the one before it does not, so the span in
    // `Hermite` is never zero.
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float value, const Key& key) { return value < key.Time; });
    if (next == keys.begin()) {
        return keys.front().Value;
    }
    return next == keys.end() ? keys.back().Value : Hermite(next[-1], *next, time);
}

} // namespace vellora::engine
