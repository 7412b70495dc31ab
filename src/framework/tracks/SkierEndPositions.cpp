/*
 * Collects the numbered end positions of a world and hands out their transforms by lane.
 */
#include "framework/tracks/SkierEndPositions.h"

#include "framework/util/Global.h"

namespace vellora {

void SkierEndPositions::Init(const engine::World& world) {
    // The count so far is the next number to look for, so a repeated call goes on where the last
    // one stopped.
    while (auto* object = Infrastructure::Global::GetGameObject(world, "EndPosition", int(mEndPositions.size()))) {
        mEndPositions.emplace_back(object);
    }
}

const engine::Transform* SkierEndPositions::GetEndPosition(int laneIdx) const {
    if (laneIdx >= std::ssize(mEndPositions)) {
        return nullptr;
    }
    const engine::SceneObject* object = mEndPositions.at(static_cast<size_t>(laneIdx)).Get();
    return object ? &object->GetTransform() : nullptr;
}

} // namespace vellora
