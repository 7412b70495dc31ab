/*
 * Gathers the places of a moving target and shows them as a line that is transparent near the
 * target. While accumulating, each frame samples the target, thins the points and rebuilds the
 * whole line. While fading, it only lowers the alpha of the line built last, so the trail stays
 * where it lay. Clearing empties the list, and frames then do nothing until a state is set again.
 */
#include "presentation/effects/RewindTrailRenderer.h"

#include "engine/render/meshes/LineRenderer.h"
#include "engine/scene/World.h"
#include "race/RaceHandler.h"

namespace vellora {

using namespace engine;

void RewindTrailRenderer::OnCreate() {
    m_lineRenderer = Object().Get<LineRenderer>();
}

void RewindTrailRenderer::OnStart() {
    if (const auto* race = GetWorld().FindComponent<RaceHandler>()) {
        WhileAlive(race->RaceRestarted.Subscribe(*this, &RewindTrailRenderer::ClearTrail));
    }
}

void RewindTrailRenderer::AccumulatePoints() {
    m_state = State::AccumulatingPoints;
    m_alpha = 1.0f;
}

void RewindTrailRenderer::FadeOut() {
    m_state = State::FadingOut;
    m_alpha = 1.0f;
}

void RewindTrailRenderer::ClearTrail() {
    m_state = State::Invisible;
    m_alpha = 0.0f;
    m_points.clear();
    m_totalLengthExceptLastSegment = m_lastSegmentLength = 0.0f;
    m_lineRenderer->SetEnabled(false);
}

void RewindTrailRenderer::OnFrame() {
    if (m_state == State::AccumulatingPoints) {
        AddPoint(SampleTarget());
        UpdateLine();
    } else if (m_state == State::FadingOut) {
        Fade();
    }
}

Vector3 RewindTrailRenderer::SampleTarget() const {
    const Transform& target = TargetTransform ? TargetTransform->GetTransform() : GetTransform();
    return m_offsetSpace == Space::Local ? target.TransformPoint(m_targetOffset) : target.Position() + m_targetOffset;
}

void RewindTrailRenderer::AddPoint(Vector3 point) {
    if (m_points.size() >= 2) {
        m_lastSegmentLength = glm::distance(point, m_points[m_points.size() - 2]);
        // The distance runs to the point before the newest, so a slow target slides the newest
        // along instead of piling up points. With a minimum of 0.1 m and that earlier point at 0,
        // a newest at 0.06 moves on to 0.09.
        if (m_lastSegmentLength < m_minDistanceBetweenPoints) {
            m_points.back() = point;
            return;
        }
        m_totalLengthExceptLastSegment += std::exchange(m_lastSegmentLength, 0.0f);
    }
    m_points.push_back(point);
    if (m_points.size() > m_rendererPointCount) {
        m_points.erase(m_points.begin());
    }
}

void RewindTrailRenderer::UpdateLine() const {
    const float total = m_totalLengthExceptLastSegment + m_lastSegmentLength;
    const auto timeAt = [total](float metres) { return total > 0.0f ? metres / total : 0.0f; };
    LineRenderer& line = *m_lineRenderer;
    line.ColorGradient.ColorKeys = {{0.0f, m_trailColor}, {1.0f, m_trailColor}};
    // The keys need shares of the length: on a 20 m trail, 1 m and 5 m become 0.05 and 0.25.
    line.ColorGradient.AlphaKeys = {{timeAt(m_fadeStartDistance), 0.0f}, {timeAt(m_fadeEndDistance), 1.0f}};
    // Reversed, because time 0 of the gradient belongs at the target.
    line.Points.assign(m_points.rbegin(), m_points.rend());
    line.SetEnabled(m_points.size() > 2);
}

void RewindTrailRenderer::Fade() {
    // A duration of 0 takes away the whole alpha at once, without a division by zero.
    m_alpha -= m_fadeoutDuration > 0.0f ? GetTime().Delta / m_fadeoutDuration : m_alpha;
    if (m_alpha <= 0.0f) {
        ClearTrail();
    }
    if (auto& keys = m_lineRenderer->ColorGradient.AlphaKeys; !keys.empty()) {
        keys.back().Value = m_alpha;
    }
}

} // namespace vellora
