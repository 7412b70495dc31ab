/*
 * Refines a mesh of quads by weighted averages of its points, in which positions and bone shares
 * are blended alike. The edges have to be gathered first, since the mesh does not store them. One
 * route then divides each quad into four; the other keeps the quads and moves their points to
 * where endless division would lead. Both read the old cage and write a new one, so a point is
 * never averaged with one already moved.
 */
#include "presentation/skier/models/Cage.h"

#include <map>

namespace vellora {
namespace {

// An edge has one quad at a border and two inside. The weights used here reckon with no third
// quad.
struct Edge {
    std::vector<int> Quads;
    /// The point that divides it, in the finer cage.
    int Middle = 0;

    bool IsBorder() const { return Quads.size() == 1; }
};

using Edges = std::map<std::pair<int, int>, Edge>;

// The smaller index comes first, so that neighbours which walk an edge in opposite directions, 7
// to 3 and 3 to 7, find the same entry.
std::pair<int, int> SideOf(const Cage::Quad& quad, int side) {
    return std::minmax(quad.Corners[side], quad.Corners[(side + 1) % 4]);
}

Edges FindEdges(const Cage& cage) {
    Edges edges;
    for (int quad = 0; quad < std::ssize(cage.Quads); ++quad) {
        for (int side = 0; side < 4; ++side) {
            edges[SideOf(cage.Quads[quad], side)].Quads.push_back(quad);
        }
    }
    return edges;
}

std::vector<Cage::Point> QuadCentres(const Cage& cage) {
    std::vector<Cage::Point> centres(cage.Quads.size());
    for (std::size_t quad = 0; quad < centres.size(); ++quad) {
        for (const int corner : cage.Quads[quad].Corners) {
            centres[quad].Add(cage.Points[corner], 0.25f);
        }
    }
    return centres;
}

Cage::Point EdgeMiddle(const Cage& cage, const Edges::value_type& entry, const std::vector<Cage::Point>& centres) {
    const auto& [ends, edge] = entry;
    // The weights add up to 1: four times 0.25 inside, and at a border twice 0.5, with the centre
    // left out at 0.
    const float weight = edge.IsBorder() ? 0.5f : 0.25f;
    Cage::Point middle;
    middle.Add(cage.Points[ends.first], weight);
    middle.Add(cage.Points[ends.second], weight);
    for (const int quad : edge.Quads) {
        middle.Add(centres[quad], 0.5f - weight);
    }
    return middle;
}

std::vector<Cage::Point> MovedPoints(const Cage& cage, const Edges& edges, const std::vector<Cage::Point>& centres) {
    struct Neighbourhood {
        Cage::Point Around;
        Cage::Point AlongBorder;
        float Valence = 0.0f;
        bool OnBorder = false;
    };
    std::vector<Neighbourhood> neighbourhoods(cage.Points.size());
    for (const auto& [ends, edge] : edges) {
        for (const auto& [own, other] : {ends, std::pair(ends.second, ends.first)}) {
            Neighbourhood& near = neighbourhoods[own];
            near.Valence += 1.0f;
            near.OnBorder |= edge.IsBorder();
            (edge.IsBorder() ? near.AlongBorder : near.Around).Add(cage.Points[other], 1.0f);
            for (const int quad : edge.Quads) {
                // Two edges of a quad meet at a point, so its centre is added twice, in all with
                // weight 1.
                near.Around.Add(centres[quad], 0.5f);
            }
        }
    }
    std::vector<Cage::Point> moved(cage.Points.size());
    for (std::size_t point = 0; point < moved.size(); ++point) {
        const Neighbourhood& near = neighbourhoods[point];
        // The point counts three quarters and its two neighbours along the border an eighth each.
        // What lies further inside has no influence, so the border is smoothed as a curve.
        if (near.OnBorder) {
            moved[point].Add(cage.Points[point], 0.75f);
            moved[point].Add(near.AlongBorder, 0.125f);
        } else if (near.Valence > 0.0f) {
            // `Around` holds n neighbours and n centres, so together they weigh 2 / n and the sum
            // stays 1. With four edges that is 0.5 for the point and 1/16 for each of the eight.
            moved[point].Add(cage.Points[point], (near.Valence - 2.0f) / near.Valence);
            moved[point].Add(near.Around, 1.0f / (near.Valence * near.Valence));
        }
    }
    return moved;
}

/// The quads' corners that lie across them from each point.
std::vector<std::vector<int>> Opposites(const Cage& cage) {
    std::vector<std::vector<int>> opposites(cage.Points.size());
    for (const Cage::Quad& quad : cage.Quads) {
        for (int corner = 0; corner < 4; ++corner) {
            opposites[quad.Corners[corner]].push_back(quad.Corners[(corner + 2) % 4]);
        }
    }
    return opposites;
}

} // namespace

void Cage::Point::Add(const Point& other, float weight) {
    Position += other.Position * weight;
    for (std::size_t bone = 0; bone < Bones.size(); ++bone) {
        Bones[bone] += other.Bones[bone] * weight;
    }
}

Cage Cage::OnSurface() const {
    struct Neighbourhood {
        Point Along;
        Point AlongBorder;
        float Valence = 0.0f;
        bool OnBorder = false;
    };
    std::vector<Neighbourhood> neighbourhoods(Points.size());
    for (const auto& [ends, edge] : FindEdges(*this)) {
        for (const auto& [own, other] : {ends, std::pair(ends.second, ends.first)}) {
            Neighbourhood& near = neighbourhoods[own];
            near.Valence += 1.0f;
            near.OnBorder |= edge.IsBorder();
            (edge.IsBorder() ? near.AlongBorder : near.Along).Add(Points[other], 1.0f);
        }
    }
    const std::vector<std::vector<int>> opposites = Opposites(*this);
    Cage limit{{}, Quads};
    for (std::size_t point = 0; point < Points.size(); ++point) {
        const Neighbourhood& near = neighbourhoods[point];
        const float n = near.Valence;
        Point& moved = limit.Points.emplace_back();
        if (near.OnBorder) {
            moved.Add(Points[point], 4.0f / 6.0f);
            moved.Add(near.AlongBorder, 1.0f / 6.0f);
        } else if (n > 0.0f) {
            // The point takes n * n parts, each of n neighbours 4 and each of n opposite corners
            // 1, which makes n * (n + 5). With four edges these are 16, 4 and 1 parts of 36.
            const float whole = n * (n + 5.0f);
            moved.Add(Points[point], n * n / whole);
            moved.Add(near.Along, 4.0f / whole);
            for (const int opposite : opposites[point]) {
                moved.Add(Points[opposite], 1.0f / whole);
            }
        } else {
            moved = Points[point];
        }
    }
    return limit;
}

Cage Cage::Subdivided() const {
    Edges edges = FindEdges(*this);
    const std::vector<Point> centres = QuadCentres(*this);
    // The old points come first and keep their indices, then one point for each edge, then one for
    // each quad. A closed cube's 8, 12 and 6 make 26 points, so the first centre is number 20.
    Cage finer{MovedPoints(*this, edges, centres)};
    for (auto& entry : edges) {
        entry.second.Middle = static_cast<int>(finer.Points.size());
        finer.Points.push_back(EdgeMiddle(*this, entry, centres));
    }
    for (std::size_t index = 0; index < Quads.size(); ++index) {
        const Quad& quad = Quads[index];
        const int centre = static_cast<int>(finer.Points.size());
        finer.Points.push_back(centres[index]);
        for (int side = 0; side < 4; ++side) {
            const int next = edges[SideOf(quad, side)].Middle;
            const int previous = edges[SideOf(quad, (side + 3) % 4)].Middle;
            // Corner, next middle, centre, previous middle goes round in the same sense as the old
            // quad, so the winding is kept.
            finer.Quads.push_back({{quad.Corners[side], next, centre, previous}, quad.Region});
        }
    }
    return finer;
}

} // namespace vellora
