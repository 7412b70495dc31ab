/*
 * Converts scene transforms and rotations into the fixed-point types. Rotations are converted
 * component by component before a matrix is built, so the matrix isn't computed in the engine's
 * floats.
 */
#include "framework/tracks/DMathUtil.h"

#include "engine/scene/SceneObject.h"
#include "simulation/legacy/DDMatrix3.h"

namespace vellora::DMathUtil {
namespace {

/// The ancestor that stands directly in the scene.
const engine::SceneObject& TopOf(const engine::SceneObject& object) {
    // In a chain of scene, A, B and C, the top of C is A: the climb stops at the object whose
    // parent has no parent. An object without a parent is its own top.
    return object.Parent() && object.Parent()->Parent() ? TopOf(*object.Parent()) : object;
}

} // namespace

std::vector<DVector3> Convert(std::span<const engine::Vector3> vectors) {
    std::vector<DVector3> converted(vectors.size());
    // GetDVector3 is passed because Convert is overloaded and its name alone would be ambiguous
    // here.
    std::transform(vectors.begin(), vectors.end(), converted.begin(), GetDVector3);
    return converted;
}

DMatrix3 CreateDMatrix3FromQuaternion(engine::Quaternion quaternion) {
    return DMatrix3::CreateFromQuaternion(GetDQuaternion(quaternion));
}

DDMatrix3 CreateDDMatrix3FromQuaternion(engine::Quaternion quaternion) {
    return DDMatrix3::CreateFromQuaternion(GetDQuaternion(quaternion));
}

HostTransform ConvertTransform(const engine::SceneObject& object, const engine::SceneObject* root,
                               TransformOrigin origin) {
    const engine::Transform& transform = object.GetTransform();
    const bool isLocal = origin == TransformOrigin::Local;
    HostTransform converted{GetDVector3(isLocal ? transform.LocalPosition() : transform.Position()),
                            GetDQuaternion(isLocal ? transform.LocalRotation() : transform.Rotation()),
                            GetDVector3(isLocal ? transform.LocalScale() : transform.LossyScale())};
    // The root is converted with its own top as root. A top object is its own top, so the chain
    // ends there and holds at most three transforms.
    if (root && root != &object) {
        converted.root = std::make_shared<HostTransform>(ConvertTransform(*root, &TopOf(*root), origin));
    }
    return converted;
}

} // namespace vellora::DMathUtil
