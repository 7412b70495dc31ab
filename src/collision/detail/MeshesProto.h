#pragma once

#include "collision/meshes/Meshes.pb.h"
#include "collision/meshes/TriangleGrid.h"

namespace vellora {

/// Throws FormatError for a grid that is missing or damaged.
rigid::TriangleGrid FromProto(const proto::TriangleMeshShapeGrid& message);
void ToProto(const rigid::TriangleGrid& grid, proto::TriangleMeshShapeGrid& message);

} // namespace vellora
