/*
 * Compares the player's speed with a threshold in every frame and switches the given trail
 * component to match; a speed exactly at the threshold counts as fast, and a null trail is
 * skipped.
 */
#pragma once

#include "engine/scene/Component.h"
#include "presentation/RaceVisualUtils.h"

namespace vellora {

/// Enables a trail while the player is fast.
class SpeedTrailVisualization final : public engine::Component {
public:
    explicit SpeedTrailVisualization(engine::Ref<engine::Component> trail) : trailRenderer(std::move(trail)) {}

    float minSpeedInKph = 120.0f;

private:
    void OnFrame() override {
        if (trailRenderer) {
            trailRenderer->SetEnabled(RaceVisualUtils::GetPlayerSpeedInKph() >= minSpeedInKph);
        }
    }

    engine::Ref<engine::Component> trailRenderer;
};

} // namespace vellora
