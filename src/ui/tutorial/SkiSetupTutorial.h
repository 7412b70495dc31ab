#pragma once

#include "engine/widgets/Widget.h"

namespace vellora {

/// The parts of the ski setup that its tutorial points at.
struct SkiSetupTopics {
    engine::Widget& Counters;
    engine::Widget& Points;
    engine::Widget& Profiles;
    engine::Widget& Save;
};

/// Explains the ski setup over its screen, a part for each key or touch, and then leaves the player to it.
void BuildSkiSetupTutorial(engine::SceneObject& root, const SkiSetupTopics& topics);

} // namespace vellora
