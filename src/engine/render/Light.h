#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace vellora::engine {

/// The sun, shining along its object's forward axis. The light enabled last is the one that counts.
class Light : public Component {
public:
    Color Tint{0.56f, 0.49f, 0.36f};
    /// 0 to 1: how much of this light a shadow takes away.
    float ShadowStrength = 1.0f;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace vellora::engine
