/*
 * Keeps a line's points as a short history of the object's places, newest first. `Points` and
 * `times` run in parallel and must change together.
 */
#include "engine/effects/TrailRenderer.h"

#include "engine/scene/Transform.h"

namespace vellora::engine {

void TrailRenderer::OnEnable() {
    LineRenderer::OnEnable();
    Points.clear();
    times.clear();
}

void TrailRenderer::OnAfterFrame() {
    const double now = GetTime().Now;
    while (!times.empty() && times.back() < now - lifetime) {
        Points.pop_back();
        times.pop_back();
    }
    // Adds no second point while time stands still.
    if (times.empty() || times.front() < now) {
        Points.insert(Points.begin(), GetTransform().Position());
        times.insert(times.begin(), now);
    }
}

} // namespace vellora::engine
