#pragma once

#include "engine/effects/VisualEffect.h"
#include "engine/scene/Layers.h"

namespace vellora {

class Skier;

/// Feeds an effect with what the skier above it does, after each frame.
class VFXConnections final : public engine::Component {
public:
    /// The inputs that an effect may declare.
    struct ShaderIDs {
        /// The metres moved since the previous frame, not divided by its time.
        static constexpr engine::PropertyId Velocity = "_Velocity";
        static constexpr engine::PropertyId Forward = "_Forward";
        static constexpr engine::PropertyId Right = "_Right";
        /// The nearest ground. The three keep their values while there is none.
        static constexpr engine::PropertyId RayHitPosition = "_RayHitPosition";
        static constexpr engine::PropertyId RayHitNormal = "_RayHitNormal";
        static constexpr engine::PropertyId RayHitDistance = "_RayHitDistance";
        /// The lean, from -1 to 1.
        static constexpr engine::PropertyId Carve = "_Carve";
        /// 0 in the air, else 1.
        static constexpr engine::PropertyId Grounded = "_Grounded";
    };

    VFXConnections(engine::VisualEffect& effect, engine::LayerMask ground) : Effect(effect), RaycastLayerMask(ground) {}

    engine::Ref<engine::VisualEffect> Effect;
    engine::LayerMask RaycastLayerMask;

private:
    void OnEnable() override;
    void OnAfterFrame() override;
    void ProbeGround() const;

    engine::Vector3 _oldPosition{0.0f};
    engine::Ref<Skier> mSkier;
};

} // namespace vellora
