#pragma once

#include "collision/HostTransform.h"
#include "engine/scene/Math.h"
#include "math/DMatrix3.h"
#include "math/DQuaternion.h"
#include "math/DVector2.h"

#include <span>
#include <vector>

namespace vellora {
struct DDMatrix3;
namespace engine {
class SceneObject;
} // namespace engine
} // namespace vellora

/// The one way between the engine's floats and fixed point. Going in truncates, and replays depend on that.
namespace vellora::DMathUtil {

inline DVector3 GetDVector3(engine::Vector3 vector) {
    return {DMath::FromFloat(vector.x), DMath::FromFloat(vector.y), DMath::FromFloat(vector.z)};
}

inline DVector2 Convert(engine::Vector2 vector) {
    return {DMath::FromFloat(vector.x), DMath::FromFloat(vector.y)};
}

inline DVector3 Convert(engine::Vector3 vector) {
    return GetDVector3(vector);
}

std::vector<DVector3> Convert(std::span<const engine::Vector3> vectors);

inline engine::Vector3 GetVector3(const DVector3& vector) {
    return {vector.X.Float(), vector.Y.Float(), vector.Z.Float()};
}

/// Component by component, without normalising; likewise the way back.
inline DQuaternion GetDQuaternion(engine::Quaternion quaternion) {
    return {DMath::FromFloat(quaternion.x), DMath::FromFloat(quaternion.y), DMath::FromFloat(quaternion.z),
            DMath::FromFloat(quaternion.w)};
}

inline engine::Quaternion GetQuaternion(const DQuaternion& quaternion) {
    return {quaternion.W.Float(), quaternion.X.Float(), quaternion.Y.Float(), quaternion.Z.Float()};
}

DMatrix3 CreateDMatrix3FromQuaternion(engine::Quaternion quaternion);
DDMatrix3 CreateDDMatrix3FromQuaternion(engine::Quaternion quaternion);

enum class TransformOrigin { World, Local };

/// An object's transform. Its `root` is that of `root`, unless that is null or the object itself.
HostTransform ConvertTransform(const engine::SceneObject& object, const engine::SceneObject* root,
                               TransformOrigin origin);

} // namespace vellora::DMathUtil
