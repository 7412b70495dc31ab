#include "engine/scene/Bounds.h"

namespace vellora::engine {

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    if (IsEmpty()) {
        return {};
    }
    Vector3 extents(0.0f);
    for (int axis = 0; axis < 3; ++axis) {
        extents += glm::abs(Vector3(matrix[axis])) * Extents()[axis];
    }
    return Around(matrix * Vector4(Center(), 1.0f), extents);
}

bool Bounds::IsHitBy(const Ray& ray, float maxDistance) const {
    float enter = 0.0f;
    float leave = maxDistance;
    for (int axis = 0; axis < 3 && enter <= leave; ++axis) {
        const float toMin = Min[axis] - ray.Origin[axis];
        const float toMax = Max[axis] - ray.Origin[axis];
        const float step = ray.Direction[axis];
        if (step != 0.0f) {
            enter = std::max(enter, (step > 0.0f ? toMin : toMax) / step);
            leave = std::min(leave, (step > 0.0f ? toMax : toMin) / step);
        } else if (toMin > 0.0f || toMax < 0.0f) {
            return false;
        }
    }
    return enter <= leave;
}

} // namespace vellora::engine
