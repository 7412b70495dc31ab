/*
 * Holds the triangle work beneath the modelled shapes: building sheets from rows of points,
 * joining and reflecting them, and working out normals. Vertices are not merged where parts or
 * seams meet; `SmoothNormals` finds those that belong together by position instead. The winding of
 * the triangles decides which way a normal points, so whatever reverses it has to come before the
 * smoothing.
 */
#include "presentation/skier/models/Surface.h"

#include <cmath>
#include <map>

namespace vellora {
namespace {

using engine::Vector3;

/// Twice the triangle's area long.
Vector3 FaceNormal(const Surface& surface, const std::uint32_t* corners) {
    const Vector3 first = surface.Vertices[corners[0]].Position;
    return glm::cross(surface.Vertices[corners[1]].Position - first, surface.Vertices[corners[2]].Position - first);
}

void TurnInsideOut(Surface& surface) {
    for (std::size_t first = 0; first < surface.Indices.size(); first += 3) {
        std::swap(surface.Indices[first + 1], surface.Indices[first + 2]);
    }
}

std::array<long, 3> Cell(Vector3 position) {
    constexpr float CellsPerMetre = 20000.0f;
    // The offset keeps round numbers, where seams tend to lie, away from the cells' borders.
    const Vector3 cell = position * CellsPerMetre + 0.137f;
    // A cell is 0.05 mm wide: x = 0.1 and x = 0.10001 both fall into 2000, while 0.10002 already
    // falls into 2001.
    return {std::lround(cell.x), std::lround(cell.y), std::lround(cell.z)};
}

} // namespace

// Relies on the order of the bones: the centre ones, then one side's block, then the other's in
// the same order. Doing it twice gives the shares back.
BoneShares MirroredShares(BoneShares shares) {
    const auto right = shares.begin() + Skeleton::CentreBones;
    std::swap_ranges(right, right + Skeleton::BonesPerSide, right + Skeleton::BonesPerSide);
    return shares;
}

void Surface::AddQuad(std::array<std::uint32_t, 4> corners) {
    for (const std::array triangle :
         {std::array{corners[0], corners[1], corners[2]}, std::array{corners[0], corners[2], corners[3]}}) {
        // The length is twice the area, so this drops triangles with legs of about 0.1 mm or less.
        // `SmoothNormals` divides by this length, and a zero would spoil the normal of every
        // vertex at that position.
        if (glm::length(FaceNormal(*this, triangle.data())) > 1e-8f) {
            Indices.insert(Indices.end(), triangle.begin(), triangle.end());
        }
    }
}

void Surface::Append(const Surface& other) {
    // The indices go first, because their shift is the number of vertices before the others are
    // added.
    for (const std::uint32_t index : other.Indices) {
        Indices.push_back(index + static_cast<std::uint32_t>(Vertices.size()));
    }
    Vertices.insert(Vertices.end(), other.Vertices.begin(), other.Vertices.end());
}

Surface Surface::Mirrored() const {
    Surface twin = *this;
    for (SurfaceVertex& vertex : twin.Vertices) {
        vertex.Position = OnSide(vertex.Position, BodySide::Left);
        vertex.Normal = OnSide(vertex.Normal, BodySide::Left);
    }
    // A reflection reverses the winding, so the triangles would otherwise face inwards.
    TurnInsideOut(twin);
    return twin;
}

void Surface::SmoothNormals() {
    std::map<std::array<long, 3>, Vector3> sums;
    for (std::size_t first = 0; first < Indices.size(); first += 3) {
        const Vector3 normal = glm::normalize(FaceNormal(*this, &Indices[first]));
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const auto at = [&](std::size_t step) { return Vertices[Indices[first + (corner + step) % 3]].Position; };
            const float cosine = glm::dot(glm::normalize(at(1) - at(0)), glm::normalize(at(2) - at(0)));
            // Weighted by the angle at the corner, so the way a quad is split does not matter: a
            // right angle cut into 45 and 45 degrees counts as much as an uncut one.
            sums.try_emplace(Cell(at(0)), 0.0f).first->second += normal * std::acos(std::clamp(cosine, -1.0f, 1.0f));
        }
    }
    for (SurfaceVertex& vertex : Vertices) {
        // A vertex that no triangle touches, such as one whose triangles were dropped, gets the
        // upward normal.
        vertex.Normal = engine::Normalized(sums.try_emplace(Cell(vertex.Position), engine::Axis::Up).first->second);
    }
}

// Needs at least two points in a row and an inside for each row. Insides at 0, 0.1 and 0.4 m along
// a line give v = 0, 0.25 and 1.
Surface Sheet(const std::vector<std::vector<Vector3>>& rows, const std::vector<Vector3>& insides) {
    const auto columns = static_cast<std::uint32_t>(rows.at(0).size());
    std::vector<float> distances{0.0f};
    for (std::size_t row = 1; row < rows.size(); ++row) {
        distances.push_back(distances.back() + glm::distance(insides[row - 1], insides[row]));
    }
    Surface sheet;
    for (std::uint32_t row = 0; row < rows.size(); ++row) {
        for (std::uint32_t column = 0; column < columns; ++column) {
            const engine::Vector2 uv(static_cast<float>(column) / static_cast<float>(columns - 1),
                                     engine::InverseLerp(0.0f, distances.back(), distances[row]));
            sheet.Vertices.push_back({.Position = rows[row][column], .Uv = uv});
            if (const std::uint32_t last = row * columns + column; row > 0 && column > 0) {
                sheet.AddQuad({last - columns - 1, last - columns, last, last - 1});
            }
        }
    }
    // The winding depends on the order in which the caller lists the points. The whole sheet is
    // judged by one sum, so a few hollow places do not turn single triangles round.
    float outwards = 0.0f;
    for (std::size_t first = 0; first < sheet.Indices.size(); first += 3) {
        const std::uint32_t corner = sheet.Indices[first];
        outwards += glm::dot(FaceNormal(sheet, &sheet.Indices[first]),
                             sheet.Vertices[corner].Position - insides[corner / columns]);
    }
    if (outwards < 0.0f) {
        TurnInsideOut(sheet);
    }
    sheet.SmoothNormals();
    return sheet;
}

// A Catmull-Rom curve. Three rows with `steps` 4 become 9, or 13 when closed, where the last
// repeats the first. The curve can overshoot: between the middle two of 0, 0, 0, 1 it dips to
// -0.0625, so values may leave the range of the rows.
std::vector<std::vector<float>> Refined(const std::vector<std::vector<float>>& rows, int steps, bool closed) {
    const int count = static_cast<int>(rows.size());
    const auto at = [&](int row) -> auto& {
        // Past an open end the end row stands in for the missing neighbour; a closed one wraps
        // round.
        return rows.at(closed ? (row + count) % count : std::clamp(row, 0, count - 1));
    };
    std::vector<std::vector<float>> refined;
    for (int sample = 0; sample <= (closed ? count : count - 1) * steps; ++sample) {
        const int row = sample / steps;
        const float t = static_cast<float>(sample % steps) / static_cast<float>(steps);
        std::vector<float>& values = refined.emplace_back();
        for (std::size_t value = 0; value < at(row).size(); ++value) {
            const float a = at(row - 1)[value], b = at(row)[value], c = at(row + 1)[value], d = at(row + 2)[value];
            values.push_back(b + 0.5f * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))));
        }
    }
    return refined;
}

} // namespace vellora
