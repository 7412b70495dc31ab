#pragma once

#include "engine/scene/SceneObject.h"

namespace vellora {

/// Where each lane's skier stands after the finish: the objects "EndPosition", "EndPosition1" and so on.
class SkierEndPositions {
public:
    /// Adds those that it doesn't know yet, up to the first number that is missing.
    void Init(const engine::World& world);

    /// Null for a lane that has none. Throws std::out_of_range for a negative one.
    const engine::Transform* GetEndPosition(int laneIdx) const;

private:
    std::vector<engine::Ref<engine::SceneObject>> mEndPositions;
};

} // namespace vellora
