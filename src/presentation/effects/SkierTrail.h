#pragma once

#include "presentation/effects/GroundTrail.h"

namespace vellora {

/// The track of one ski: at most one pair of points a frame, newest first, each fainter than the one before. U runs
/// across it and V counts the pairs.
class SkierTrail final : public GroundTrail {
public:
    void PostTeleport() override;
    engine::RayHit Raycast(engine::Vector3 point) const override;

    /// Without a material it removes its object.
    void Collect(const engine::View& view, engine::DrawList& draws) override;
    /// Outlines the ski's rectangle with the debug lines.
    void DrawGizmos() const;

private:
    void OnStart() override { PostTeleport(); }
    void OnAfterFrame() override;
    void AddPair(engine::MeshData& band, const RectanglePoints& pair);

    engine::Vector3 _oldPosition{0.0f};
    /// V of the newest pair.
    float _uv = 0.0f;
};

} // namespace vellora
