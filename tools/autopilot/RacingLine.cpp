/*
 * Lays a chain of nodes down the lane, one at the start, one at each gate and others between, and
 * slides them sideways within their limits to smooth the line through them. The constructor's
 * order matters: nodes and limits first, then the weights for flights, which Relax reads, and last
 * the ranks, which need the settled offsets. Lookups by distance then rely on the nodes standing
 * in ascending order.
 */
#include "autopilot/RacingLine.h"

#include "framework/tracks/DMathUtil.h"
#include "simulation/Parameters.h"
#include "track/SegmentedCurve.h"
#include "track/SimFeatureMap.h"

#include <algorithm>
#include <cmath>

namespace vellora {
namespace {

using engine::Vector2;

constexpr float NodeSpacing = 10;
constexpr float EdgeClearance = 3;
/// The metres that pass before the skier may steer.
constexpr float StraightStart = 35;
constexpr uint8_t OnPiste = 255;

DVector3 LanePoint(const Parameters& race, float distance) {
    return race.TrackCurve->GetPositionFromLength(DMath::FromFloat(distance));
}

/// How far the line may stray from `origin` in a direction.
float Room(const Parameters& race, Vector2 origin, Vector2 direction) {
    constexpr float MaxRoom = 30;
    float reach = 0;
    // Walks outwards a metre at a time until the next point is off the piste. If that is first so
    // at 12 metres, `reach` is 11 and the room 8; the result never exceeds 27.
    for (; reach < MaxRoom; ++reach) {
        const Vector2 point = origin + direction * (reach + 1);
        if (race.CrashMap->GetFeature(DMathUtil::GetDVector3({point.x, 0, point.y})) != OnPiste) {
            break;
        }
    }
    return std::max(0.0f, reach - EdgeClearance);
}

/// For each metre of the lane, whether a skier at racing speed is in the air there.
std::vector<bool> FindFlights(const Parameters& race) {
    constexpr float Gravity = 10.8f;
    constexpr float Speed = 34;
    constexpr float LiftOffHeight = 0.4f;
    std::vector<bool> isFlying;
    float height = 0;
    float climb = -1;
    for (float distance = 0; distance < race.TrackCurve->GetLength().Float(); ++distance) {
        const float groundClimb = (LanePoint(race, distance + 1).Y - LanePoint(race, distance).Y).Float();
        // `climb` is height gained per metre of lane. A metre takes 1 / Speed seconds, so gravity
        // lowers it by 10.8 / 34², about 0.009, each time; where the ground drops away faster,
        // `height` grows.
        climb -= Gravity / (Speed * Speed);
        height += climb - groundClimb;
        if (height <= 0) {
            height = 0;
            climb = groundClimb;
        }
        isFlying.push_back(height > LiftOffHeight);
    }
    return isFlying;
}

} // namespace

RacingLine::RacingLine(const Parameters& race, float flagClearance) {
    const float start = race.TrackStartSplinePos.Float();
    nodes.push_back({.Distance = start, .Origin = OnMap(LanePoint(race, start)), .Across = {1, 0}});
    for (const FlagPairBase& gate : race.FlagPairs.value()) {
        AddFreeNodes(race, gate.SplinePos.Float());
        const Vector2 span = OnMap(gate.Right) - OnMap(gate.Left);
        // With a clearance of 2.2, a gate 12 metres wide leaves 3.8 either way; with 10 it leaves
        // none, which pins the node to the middle.
        const float room = std::max(0.0f, glm::length(span) / 2 - flagClearance);
        nodes.push_back({gate.SplinePos.Float(), OnMap(gate.Left) + span / 2.0f, glm::normalize(span), -room, room});
    }
    AddFreeNodes(race, race.TrackCurve->GetLength().Float());
    StiffenFlights(race);
    Relax();
    RankBends();
}

Vector2 RacingLine::PositionAt(float distance) const {
    const size_t index = NodeBefore(distance);
    const Node& from = nodes[index];
    const Node& to = nodes[index + 1];
    const float share = (distance - from.Distance) / (to.Distance - from.Distance);
    return from.Position() + (to.Position() - from.Position()) * share;
}

float RacingLine::BendRankAt(float distance) const {
    return nodes[NodeBefore(distance)].BendRank;
}

/// Spreads nodes evenly over the lane between the last node and `until`, both excluded.
void RacingLine::AddFreeNodes(const Parameters& race, float until) {
    const float from = nodes.back().Distance;
    // A gap of 34 metres makes 4 spans of 8.5, so 3 nodes; one of 10 or less makes none.
    const float spans = std::ceil((until - from) / NodeSpacing);
    for (float i = 1; i < spans; ++i) {
        const float distance = engine::Lerp(from, until, i / spans);
        const Vector2 forward = glm::normalize(OnMap(LanePoint(race, distance + 1) - LanePoint(race, distance - 1)));
        // Forward turned a quarter to the right, so that positive offsets mean the same side as at
        // the gates.
        Node node{distance, OnMap(LanePoint(race, distance)), {forward.y, -forward.x}};
        if (distance > nodes.front().Distance + StraightStart) {
            node.MinOffset = -Room(race, node.Origin, -node.Across);
            node.MaxOffset = Room(race, node.Origin, node.Across);
        }
        nodes.push_back(node);
    }
}

void RacingLine::StiffenFlights(const Parameters& race) {
    constexpr float FlightStiffness = 25;
    const std::vector<bool> isFlying = FindFlights(race);
    for (Node& node : nodes) {
        const size_t metre = static_cast<size_t>(node.Distance);
        if (metre < isFlying.size() && isFlying[metre]) {
            node.Stiffness = FlightStiffness;
        }
    }
}

/// Minimises the sum of the squared kinks, one node at a time.
void RacingLine::Relax() {
    constexpr int Sweeps = 600;
    constexpr float OverRelaxation = 1.8f;
    for (int sweep = 0; sweep < Sweeps; ++sweep) {
        // Moving a node alters three kinks, which reach two nodes either way. The first two and
        // last two nodes therefore keep their offset of 0.
        for (size_t i = 2; i + 2 < nodes.size(); ++i) {
            Node& node = nodes[i];
            const float before = 1 / (node.Distance - nodes[i - 1].Distance);
            const float after = 1 / (nodes[i + 1].Distance - node.Distance);
            // How much each of the three kinks changes per metre of offset: 0.1, -0.2 and 0.1 for
            // nodes 10 metres apart. Equal distances would divide by zero.
            const float influences[] = {before, -before - after, after};
            float gradient = 0;
            float curvature = 0;
            for (size_t j = 0; j < 3; ++j) {
                const float weight = nodes[i + j - 1].Stiffness * influences[j];
                gradient += weight * glm::dot(Kink(i + j - 1), node.Across);
                curvature += weight * influences[j];
            }
            // Gradient over curvature leads to the minimum for this node alone. Going 1.8 times as
            // far speeds up the chain as a whole; from 2 upwards it would no longer settle.
            node.Offset =
                std::clamp(node.Offset - OverRelaxation * gradient / curvature, node.MinOffset, node.MaxOffset);
        }
    }
}

/// Bends are measured over several nodes, so that a skier who rises for one stays up through it.
void RacingLine::RankBends() {
    constexpr size_t Reach = 3;
    std::vector<float> bends(nodes.size());
    for (size_t i = Reach + 1; i + Reach + 1 < nodes.size(); ++i) {
        for (size_t j = i - Reach; j <= i + Reach; ++j) {
            const Vector2 kink = Kink(j);
            bends[i] += std::abs(glm::dot(kink, nodes[j].Across));
        }
    }
    std::vector<float> sorted = bends;
    std::sort(sorted.begin(), sorted.end());
    for (size_t i = 0; i < nodes.size(); ++i) {
        // Counts the nodes that bend strictly less, so equal bends share a rank: 0, 0, 1 and 3
        // become 0, 0, 0.5 and 0.75. No rank reaches 1, so a `TuckShare` of 1 tucks everywhere.
        const auto straighter = std::lower_bound(sorted.begin(), sorted.end(), bends[i]) - sorted.begin();
        nodes[i].BendRank = static_cast<float>(straighter) / static_cast<float>(nodes.size());
    }
}

/// The change of direction at an inner node.
Vector2 RacingLine::Kink(size_t index) const {
    // Not normalised, so that a kink stays linear in the offsets, as the step in Relax assumes.
    const auto direction = [](const Node& from, const Node& to) {
        return (to.Position() - from.Position()) / (to.Distance - from.Distance);
    };
    return direction(nodes[index], nodes[index + 1]) - direction(nodes[index - 1], nodes[index]);
}

/// Never the last one.
size_t RacingLine::NodeBefore(float distance) const {
    const auto isBefore = [distance](const Node& node) { return node.Distance <= distance; };
    // Leaving both end nodes out of the search keeps the result between 0 and size - 2, so that a
    // following node exists for any distance. This takes at least two nodes.
    return static_cast<size_t>(std::partition_point(nodes.begin() + 1, nodes.end() - 1, isBefore) - nodes.begin()) - 1;
}

} // namespace vellora
