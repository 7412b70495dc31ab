#pragma once

#include "engine/scene/Math.h"
#include "math/DVector3.h"

#include <vector>

namespace vellora {

struct Parameters;

inline engine::Vector2 OnMap(const DVector3& point) {
    return {point.X.Float(), point.Z.Float()};
}

/// The smoothest way down a track that stays on the piste, clears every flag, and runs straight where the skier flies.
/// Positions are (X, Z) on the map; distances are metres along the lane.
class RacingLine {
public:
    /// Keeps `flagClearance` metres from each flag, or takes the gate's middle where it is too narrow for that.
    RacingLine(const Parameters& race, float flagClearance);

    /// Carries on straight beyond its ends.
    engine::Vector2 PositionAt(float distance) const;

    /// The share of the line that is straighter than it is here, from 0 to 1.
    float BendRankAt(float distance) const;

private:
    /// A point of the line, which may slide across the piste.
    struct Node {
        float Distance = 0;
        engine::Vector2 Origin;
        engine::Vector2 Across;
        float MinOffset = 0;
        float MaxOffset = 0;
        float Offset = 0;
        /// How much a bend here costs.
        float Stiffness = 1;
        float BendRank = 0;

        engine::Vector2 Position() const { return Origin + Across * Offset; }
    };

    void AddFreeNodes(const Parameters& race, float until);
    void StiffenFlights(const Parameters& race);
    void Relax();
    void RankBends();
    engine::Vector2 Kink(size_t index) const;
    size_t NodeBefore(float distance) const;

    std::vector<Node> nodes;
};

} // namespace vellora
