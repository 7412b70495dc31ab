/*
 * Converts a triangle grid to and from its protobuf message. The layout travels as separate fields
 * and the grid's data as one block of bytes, which only makes sense together with that layout.
 */
#include "collision/detail/MeshesProto.h"

#include "math/detail/MathProto.h"

#include <limits>

namespace vellora {
namespace {

uint16_t ToCellCount(uint32_t count) {
    // The message stores 32 bits and the layout 16, so without this test 65536 cells would
    // silently become 0.
    if (count > std::numeric_limits<uint16_t>::max()) {
        throw FormatError("A grid has more than 65535 cells along one side.");
    }
    return uint16_t(count);
}

} // namespace

rigid::TriangleGrid FromProto(const proto::TriangleMeshShapeGrid& message) {
    // The field is called octree, but it holds the grid.
    const proto::TriangleGrid& grid = message.octree();
    rigid::TriangleGrid::Layout layout{
        .RootNodeBox = {FromProto(grid.root_node_box().min()), FromProto(grid.root_node_box().max())},
        .XCount = ToCellCount(grid.x_count()),
        .ZCount = ToCellCount(grid.z_count()),
        .XSize = FromProto(grid.x_size()),
        .ZSize = FromProto(grid.z_size()),
    };
    // A message may lack the box size; the layout then keeps its own default. ToProto always
    // writes it.
    if (grid.has_box_size()) {
        layout.BoxSize = FromProto(grid.box_size());
    }
    return {layout, AsBytes(grid.data())};
}

void ToProto(const rigid::TriangleGrid& grid, proto::TriangleMeshShapeGrid& message) {
    const rigid::TriangleGrid::Layout& layout = grid.GetLayout();
    proto::TriangleGrid& stored = *message.mutable_octree();
    stored.set_data(std::string(AsText(grid.GetBytes())));
    ToProto(layout.RootNodeBox.Min, *stored.mutable_root_node_box()->mutable_min());
    ToProto(layout.RootNodeBox.Max, *stored.mutable_root_node_box()->mutable_max());
    stored.set_x_count(layout.XCount);
    stored.set_z_count(layout.ZCount);
    ToProto(layout.XSize, *stored.mutable_x_size());
    ToProto(layout.ZSize, *stored.mutable_z_size());
    ToProto(layout.BoxSize, *stored.mutable_box_size());
}

} // namespace vellora
