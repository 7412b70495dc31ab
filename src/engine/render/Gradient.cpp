/*
 * Finds the keys on either side of a time and blends them, for colour and opacity apart, so the
 * two lists need not share times.
 */
#include "engine/render/Gradient.h"

namespace vellora::engine {
namespace {

template <typename Key, typename Value>
Value BlendKeys(const std::vector<Key>& keys, float time, Value withoutKeys) {
    const auto next = std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return key.Time > time; });
    if (next == keys.end()) {
        return keys.empty() ? withoutKeys : keys.back().Value;
    }
    const Key& previous = next == keys.begin() ? *next : next[-1];
    // With keys at 0.2 and 0.6, time 0.3 takes a quarter of the later one.
    return Lerp(previous.Value, next->Value, InverseLerp(previous.Time, next->Time, time));
}

} // namespace

Color Gradient::Evaluate(float time) const {
    return BlendKeys(ColorKeys, time, Color{}).WithAlpha(BlendKeys(AlphaKeys, time, 1.0f));
}

} // namespace vellora::engine
