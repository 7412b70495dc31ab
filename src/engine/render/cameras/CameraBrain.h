#pragma once

#include "engine/render/cameras/VirtualCamera.h"

#include <string>

namespace vellora::engine {

/// How long the move between two virtual cameras takes, by their objects' names. An empty name stands for any camera.
struct CameraBlend {
    std::string From;
    std::string To;
    /// 0 is a cut.
    float Seconds = 0.0f;
};

using CameraBlends = std::vector<CameraBlend>;

/// Moves its object, and sets the lens of the `Camera` on it, to follow the live virtual camera. It blends in real
/// time, and cuts when the camera it would leave is destroyed.
class CameraBrain : public Component {
public:
    /// Null while no virtual camera is enabled; the object then stays where it is.
    VirtualCamera* LiveCamera() const { return live.Get(); }
    bool IsBlending() const { return blendElapsed < blendSeconds; }

    float DefaultBlendSeconds = 0.0f;
    /// The entry that names more of the two cameras wins.
    std::shared_ptr<const CameraBlends> CustomBlends;
    /// While this exists it is live, enabled or not and whatever the priorities: for sequences.
    Ref<VirtualCamera> Override;

private:
    /// After everything that moves a virtual camera.
    int ExecutionOrder() const override { return 900; }
    void OnAfterFrame() override;
    void SwitchTo(VirtualCamera& next);
    float BlendSeconds(const std::string& from, const std::string& to) const;
    void Apply();

    Ref<VirtualCamera> live;
    /// A blend follows this camera while it leaves it; without one it starts from `blendStart`.
    Ref<VirtualCamera> leaving;
    CameraShot blendStart;
    CameraShot current;
    float blendSeconds = 0.0f;
    float blendElapsed = 0.0f;
};

} // namespace vellora::engine
