#include "framework/tracks/DMathUtil.h"

namespace vellora::DMathUtil {

std::vector<DVector3> Convert(std::span<const engine::Vector3> vectors) {
    std::vector<DVector3> converted(vectors.size());
    std::transform(vectors.begin(), vectors.end(), converted.begin(), GetDVector3);
    return converted;
}

DMatrix3 CreateDMatrix3FromQuaternion(engine::Quaternion quaternion) {
    return DMatrix3::CreateFromQuaternion(GetDQuaternion(quaternion));
}

} // namespace vellora::DMathUtil
