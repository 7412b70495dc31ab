#pragma once

#include "math/F64.h"

namespace vellora {

namespace engine {
class Transform;
}

/// Sways a camera slowly about the direction in which it was just aimed.
class Pendulum {
public:
    explicit Pendulum(engine::Transform& camera) : mMyTransform(camera) {}

    void CalcPenulum(F64 renderTime);

private:
    engine::Transform& mMyTransform;
};

} // namespace vellora
