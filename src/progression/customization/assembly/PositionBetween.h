#pragma once

#include "engine/scene/SceneObject.h"

namespace vellora {

/// Keeps its object half-way between two others, in position and in rotation, while both exist.
class PositionBetween : public engine::Component {
public:
    engine::Ref<engine::SceneObject> TransformA;
    engine::Ref<engine::SceneObject> TransformB;

private:
    void OnFrame() override {
        if (TransformA && TransformB) {
            const engine::Transform& a = TransformA->GetTransform();
            const engine::Transform& b = TransformB->GetTransform();
            GetTransform().SetPose((a.Position() + b.Position()) / 2.0f,
                                   engine::Slerp(a.Rotation(), b.Rotation(), 0.5f));
        }
    }
};

} // namespace vellora
