// A grid's arrays as stored: the positions, the cell contents, the cell offsets and the vertex indices, each as a
// 32-bit count and its little-endian elements. A position is three raw F64s; the last count is of indices.
#include "base/LittleEndian.h"
#include "collision/meshes/TriangleGrid.h"

#include <algorithm>

namespace vellora::rigid {
namespace {

// The number of cells that Validate accepts however few offsets are stored: a grid of 256 by 256
// cells, 65536 in all, passes even with none.
constexpr size_t DistinctNodes = 1 << 16;

// Takes values off the front of a view that it does not own, so the bytes must outlive it, and the
// arrays must be read in the order in which GetBytes writes them.
class BlobReader {
public:
    explicit BlobReader(ByteView bytes) : rest(bytes) {}

    std::vector<DVector3> ReadPositions() {
        std::vector<DVector3> positions(ReadCount(3 * sizeof(int64_t)));
        for (DVector3& position : positions) {
            // A braced list is evaluated from left to right, so X, Y and Z are read in stored
            // order; arguments of an ordinary call have no such guarantee.
            position = {ReadF64(), ReadF64(), ReadF64()};
        }
        return positions;
    }

    std::vector<int32_t> ReadIntegers() {
        std::vector<int32_t> integers(ReadCount(sizeof(int32_t)));
        std::generate(integers.begin(), integers.end(), [this] { return Read<int32_t>(); });
        return integers;
    }

    std::vector<TriangleVertexIndices> ReadTriangles() {
        // The stored count is of indices, so 6 stands for two triangles.
        std::vector<TriangleVertexIndices> triangles(ReadCount(sizeof(int32_t)) / 3);
        for (TriangleVertexIndices& triangle : triangles) {
            triangle = {Read<int32_t>(), Read<int32_t>(), Read<int32_t>()};
        }
        return triangles;
    }

private:
    /// Makes sure that as many elements follow.
    size_t ReadCount(size_t elementSize) {
        const int32_t count = rest.size() >= sizeof(int32_t) ? Read<int32_t>() : -1;
        // Dividing the bytes left cannot overflow as multiplying the count could, and the test
        // comes before a vector of that size is allocated. With 50 bytes left and 24 to a
        // position, the largest count accepted is 2.
        if (count < 0 || size_t(count) > rest.size() / elementSize) {
            throw FormatError("An array of a triangle grid does not fit its data.");
        }
        return size_t(count);
    }

    template <typename Integer>
    Integer Read() {
        // Needs that many bytes to be left, which ReadCount has established for all elements of an
        // array at once.
        const auto value = FromLittleEndian<Integer>(rest.first<sizeof(Integer)>());
        rest = rest.subspan(sizeof(Integer));
        return value;
    }

    F64 ReadF64() { return F64::FromRaw(Read<int64_t>()); }

    ByteView rest;
};

template <typename... Integers>
void Append(Bytes& bytes, Integers... values) {
    const auto append = [&bytes](const auto& encoded) {
        std::copy(encoded.begin(), encoded.end(), back_inserter(bytes));
    };
    (append(ToLittleEndian(values)), ...);
}

void AppendIntegers(Bytes& bytes, std::span<const int32_t> integers) {
    Append(bytes, int32_t(integers.size()));
    for (const int32_t integer : integers) {
        Append(bytes, integer);
    }
}

bool AreAllBelow(std::span<const int32_t> indices, size_t limit) {
    return std::all_of(indices.begin(), indices.end(),
                       [limit](int32_t index) { return index >= 0 && size_t(index) < limit; });
}

} // namespace

Bytes TriangleGrid::GetBytes() const {
    Bytes bytes;
    Append(bytes, int32_t(positions.size()));
    for (const DVector3& position : positions) {
        Append(bytes, position.X.Raw, position.Y.Raw, position.Z.Raw);
    }
    AppendIntegers(bytes, nodeContent);
    AppendIntegers(bytes, nodeOffsets);
    Append(bytes, int32_t(3 * tris.size()));
    for (const TriangleVertexIndices& triangle : tris) {
        Append(bytes, triangle.I0, triangle.I1, triangle.I2);
    }
    return bytes;
}

// Checks only that the arrays fit the bytes; whether the indices in them name anything that exists
// is left to Validate.
void TriangleGrid::SetBytes(ByteView bytes) {
    BlobReader reader(bytes);
    positions = reader.ReadPositions();
    nodeContent = reader.ReadIntegers();
    nodeOffsets = reader.ReadIntegers();
    tris = reader.ReadTriangles();
}

void TriangleGrid::Validate() const {
    if (!AreIndicesInRange(tris, positions.size())) {
        throw FormatError("A triangle of a grid names a vertex that does not exist.");
    }
    if (!AreAllBelow(nodeContent, tris.size())) {
        throw FormatError("A cell of a grid names a triangle that does not exist.");
    }
    // The limit is one above the size because an offset may point just past the last entry: 10
    // entries allow offsets from 0 to 10. Equal neighbours count as sorted.
    if (!AreAllBelow(nodeOffsets, nodeContent.size() + 1) || !std::is_sorted(nodeOffsets.begin(), nodeOffsets.end())) {
        throw FormatError("The cell offsets of a grid do not fit its cell contents.");
    }
    // Cells without an offset are empty, but billions of them would stall every ray.
    if (size_t{layout.XCount} * layout.ZCount > std::max(nodeOffsets.size(), DistinctNodes)) {
        throw FormatError("A grid claims more cells than it stores.");
    }
}

} // namespace vellora::rigid
