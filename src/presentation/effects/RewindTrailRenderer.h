#pragma once

#include "engine/scene/SceneObject.h"

namespace vellora {

namespace engine {
class LineRenderer;
} // namespace engine

/// Draws the way that its target takes during a rewind with the `LineRenderer` on its object: clear at the target and
/// opaque further back. A restart of the race clears it.
class RewindTrailRenderer final : public engine::Component {
public:
    enum class State { Invisible, AccumulatingPoints, FadingOut };
    enum class Space { World, Local };

    /// These two keep the points gathered so far.
    void AccumulatePoints();
    void FadeOut();
    void ClearTrail();
    State GetState() const { return m_state; }

    /// Null follows its own object.
    engine::Ref<engine::SceneObject> TargetTransform;

    /// Seconds.
    float m_fadeoutDuration = 1.0f;
    engine::Color m_trailColor;
    /// Metres behind the newest point: clear up to the first, opaque from the second on.
    float m_fadeStartDistance = 1.0f;
    float m_fadeEndDistance = 5.0f;
    float m_minDistanceBetweenPoints = 0.1f;
    std::size_t m_rendererPointCount = 400;
    engine::Vector3 m_targetOffset{0.0f};
    Space m_offsetSpace = Space::World;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    engine::Vector3 SampleTarget() const;
    void AddPoint(engine::Vector3 point);
    void UpdateLine() const;
    void Fade();

    engine::Ref<engine::LineRenderer> m_lineRenderer;
    /// Oldest first. The newest follows the target until it is far enough from the one before.
    std::vector<engine::Vector3> m_points;
    /// Of everything gathered since the last clearing, dropped points included.
    float m_totalLengthExceptLastSegment = 0.0f;
    float m_lastSegmentLength = 0.0f;
    State m_state = State::Invisible;
    float m_alpha = 0.0f;
};

} // namespace vellora
