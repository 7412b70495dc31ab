/*
 * Tilts the camera by two sine waves of different pace, each reaching 0.2 against a forward length
 * of 1, or about 11 degrees. The tilt adds to the present rotation, so the camera must be aimed
 * anew before each call or the sway builds up.
 */
#include "presentation/cameras/Pendulum.h"

#include "engine/scene/Transform.h"
#include "math/DMath.h"

namespace vellora {

void Pendulum::CalcPenulum(F64 renderTime) {
    constexpr F64 Swing = 2 * DMath::TENTH;
    const F64 up = Swing * DMath::Sin(renderTime);
    const F64 left = Swing * DMath::Sin(3 * DMath::TENTH * renderTime + DMath::HALF);
    const engine::Vector3 direction = mMyTransform.Rotation() * engine::Vector3(-left.Float(), up.Float(), 1.0f);
    mMyTransform.SetRotation(engine::LookRotation(direction));
}

} // namespace vellora
