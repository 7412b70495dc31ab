#pragma once

#include "engine/render/cameras/Camera.h"
#include "engine/scene/SceneObject.h"

namespace vellora {

/// Keeps the width that the orthographic camera on its object sees at the start, whatever shape the screen takes.
class AutoAdjustOrthoCameraSize : public engine::Component {
public:
    bool maintainWidth = true;

private:
    void OnStart() override {
        attachedCamera = Object().Get<engine::Camera>();
        defaultWidth = attachedCamera->OrthographicSize * attachedCamera->Aspect();
    }

    void OnFrame() override {
        if (maintainWidth && attachedCamera) {
            attachedCamera->OrthographicSize = defaultWidth / attachedCamera->Aspect();
        }
    }

    engine::Ref<engine::Camera> attachedCamera;
    float defaultWidth = 0;
};

} // namespace vellora
