/*
 * Draws a ribbon from a ring of slots, each owning two vertices and six indices, so that the mesh
 * keeps its size while the trail moves. The slot at head is live: every update places it at the
 * object again. Once the object has moved far enough, AddPoints writes fixed pairs and advances
 * head over the oldest ones. Each update then pulls in the tail of a full ring and recomputes
 * widths, colours and texture coordinates along the whole length. A teleport empties the ring and
 * collapses its triangles.
 */
#include "presentation/effects/VFXTrailRenderer.h"

#include "race/SimulationManager.h"

#include <cmath>

namespace vellora {

using namespace engine;

namespace {

/// A long jump is filled with this many, evenly spaced.
constexpr float MostPointsAtOnce = 50.0f;

void MovePointTowards(Vector3& point, Vector3 target, float metres) {
    const float gap = glm::distance(point, target);
    // The first case also covers two equal points, where the division would be by zero.
    point = gap <= metres ? target : point + (target - point) * (metres / gap);
}

} // namespace

void VFXTrailRenderer::OnEnable() {
    slots.resize(static_cast<std::size_t>(std::max(Resolution, 2)));
    // A smaller Resolution could leave head past the end of the ring.
    head %= static_cast<int>(slots.size());
    GroundTrail::OnEnable();
}

void VFXTrailRenderer::OnFixedStep() {
    if (UpdateInFixedUpdate) {
        Tick();
    }
}

void VFXTrailRenderer::OnAfterFrame() {
    if (!UpdateInFixedUpdate) {
        Tick();
    }
}

void VFXTrailRenderer::Tick() {
    if (MaySample() && SimulationManager::Instance()) {
        UpdatePoints(false);
    }
}

void VFXTrailRenderer::PostTeleport() {
    _oldTargetPosition = GetTransform().Position();
    _segmentCountGlobal = 0;
    std::fill(slots.begin(), slots.end(), Slot{});
    // Unused vertices wait at the object, which keeps the bounds tight.
    const std::size_t count = 2 * slots.size();
    mesh.Set({.Positions = std::vector(count, _oldTargetPosition),
              .Normals = std::vector(count, Vector3(0.0f)),
              .Colors = std::vector<Color>(count),
              .Custom = std::vector(count, Vector4(0.0f)),
              .Indices = std::vector<std::uint32_t>(3 * count)});
    if (SimulationManager::Instance()) {
        UpdatePoints(true);
    }
    // Equal indices make triangles without area. This wipes the quads that the forced point has
    // just written, so nothing is drawn from the old place to the new.
    mesh.Edit([this](MeshData& ribbon) { std::fill(ribbon.Indices.begin(), ribbon.Indices.end(), 2 * head); });
}

RayHit VFXTrailRenderer::Raycast(Vector3 point) const {
    constexpr float Touching = 0.2f;
    const auto ground = GroundUnder(point);
    RayHit hit = ground.value_or(RayHit{point});
    hit.Point += hit.Normal * (ground && glm::distance(hit.Point, point) <= Touching ? PositionOffset.y : -SinkDepth);
    return hit;
}

void VFXTrailRenderer::UpdatePoints(bool forceAddPoint) {
    if (slots.empty()) {
        return;
    }
    const Sample sample = TakeSample();
    mesh.Edit([&](MeshData& ribbon) {
        if (const float moved = glm::distance(sample.Point, _oldTargetPosition);
            moved > MinVertexDistance || forceAddPoint) {
            AddPoints(ribbon, sample, moved);
        }
        // From here on the live pair is brought up to date even when no point was added, so the
        // ribbon reaches the object between points.
        slots[SlotFromHead(0)].StoredDistance = _distance * WidthCurveWorldSpaceMult;
        PlaceHead(ribbon, sample, sample.Point, WidthAt(SlotFromHead(0), 0.0f));
        DragTail(ribbon, glm::distance(sample.Point, _oldDeltaPosition));
        ShapePairs(ribbon);
    });
    _oldDeltaPosition = sample.Point;
}

VFXTrailRenderer::Sample VFXTrailRenderer::TakeSample() const {
    constexpr float Headroom = 5.0f;
    constexpr float Reach = 1e4f;
    const Transform& transform = GetTransform();
    const auto inWorld = [&](Vector3 vector, bool isAlready) {
        // A w of 0 applies rotation and scale but not the position.
        return isAlready ? vector : Vector3(transform.LocalToWorld() * Vector4(vector, 0.0f));
    };
    const Vector3 offset = inWorld(PositionOffset, PositionOffsetInWorldSpace);
    Sample sample{transform.Position() + offset, Normalized(inWorld(Normal, NormalWorldSpace))};

    const Ray down{transform.Position() + sample.Across * Headroom, -sample.Across};
    const auto hit =
        RayhitPosition || RayhitNormal ? engine::Raycast(GetWorld(), down, Reach, LayerMask) : std::nullopt;
    if (hit && RayhitPosition) {
        sample.Point = hit->Point + offset;
    }
    // Taken after the point has been moved to the hit, and measured from the last fixed pair, so
    // that it follows the ribbon.
    const Vector3 heading = Normalized(sample.Point - _oldTargetPosition);
    if (hit && RayhitNormal) {
        sample.Across = RayhitNormalRotated ? glm::cross(heading, hit->Normal) : hit->Normal;
    }
    if (ConformToRectangle) {
        sample.Fit = GetRectIntersectPoints(-heading);
    }
    return sample;
}

void VFXTrailRenderer::AddPoints(MeshData& ribbon, const Sample& sample, float moved) {
    const float withoutSpacing = moved > 0.0f ? MostPointsAtOnce : 0.0f;
    // With a spacing of 0.1 m, a move of 0.35 m gives 3 points and one of 20 m the full 50. A
    // forced point on a shorter move still gives 1. Without a spacing, every movement gives 50.
    const float count = MinVertexDistance > 0.0f
                            ? std::clamp(std::floor(moved / MinVertexDistance), 1.0f, MostPointsAtOnce)
                            : withoutSpacing;
    for (int index = 0; index < static_cast<int>(count); ++index) {
        const auto done = static_cast<float>(index);
        slots[SlotFromHead(0)].StoredDistance = (_distance + moved * done / count) * WidthCurveWorldSpaceMult;
        PlaceHead(ribbon, sample, Lerp(_oldTargetPosition, sample.Point, (done + 1.0f) / count), Width);
        AdvanceHead(ribbon);
    }
    _distance += moved;
    _oldTargetPosition = sample.Point;
}

/// Joins the pair just written to the next, and cuts the ring between that and the oldest.
void VFXTrailRenderer::AdvanceHead(MeshData& ribbon) {
    const auto written = static_cast<std::uint32_t>(2 * SlotFromHead(0));
    head = static_cast<int>(SlotFromHead(1));
    const auto next = static_cast<std::uint32_t>(2 * head);
    const std::array quad{next, next + 1, written + 1, written + 1, written, next};
    // With 4 slots and head at 3, written is 6 and next is 0: 0, 1, 7, 7, 6, 0 go to index 18, and
    // the six from index 0 all become 7. Those would otherwise still join the new live pair to the
    // oldest one.
    std::copy(quad.begin(), quad.end(), &ribbon.Indices[3 * written]);
    std::fill_n(&ribbon.Indices[3 * next], quad.size(), written + 1);
    _segmentCountGlobal = std::min(_segmentCountGlobal + 1, static_cast<int>(slots.size()));
}

void VFXTrailRenderer::PlaceHead(MeshData& ribbon, const Sample& sample, Vector3 center, float width) {
    // This edge stays at half the full Width, so a narrower live pair shrinks from the other side.
    // The normals hold the direction across, along which ApplyWidth later sets the width of fixed
    // pairs.
    const Vector3 edge = center - sample.Across * (Width / 2);
    const RectanglePoints pair =
        sample.Fit.value_or(RectanglePoints{{edge, sample.Across}, {edge + sample.Across * width, sample.Across}});
    const std::size_t slot = SlotFromHead(0);
    slots[slot].Center = center;
    ribbon.Positions[2 * slot] = pair.B.Point;
    ribbon.Normals[2 * slot] = pair.B.Normal;
    ribbon.Positions[2 * slot + 1] = pair.A.Point;
    ribbon.Normals[2 * slot + 1] = pair.A.Normal;
}

void VFXTrailRenderer::DragTail(MeshData& ribbon, float metres) {
    if (_segmentCountGlobal == static_cast<int>(slots.size())) {
        // In a full ring the slot after head is the oldest. Moving it by as much as the object
        // moved shortens the tail smoothly, where it would otherwise jump by a segment whenever a
        // point is added.
        const std::size_t oldest = SlotFromHead(1);
        const std::size_t next = SlotFromHead(2);
        MovePointTowards(ribbon.Positions[2 * oldest], ribbon.Positions[2 * next], metres);
        MovePointTowards(ribbon.Positions[2 * oldest + 1], ribbon.Positions[2 * next + 1], metres);
        MovePointTowards(slots[oldest].Center, slots[next].Center, metres);
    }
}

void VFXTrailRenderer::ShapePairs(MeshData& ribbon) const {
    const auto segment = [this](int age) {
        return glm::distance(slots[SlotFromHead(1 - age)].Center, slots[SlotFromHead(-age)].Center);
    };
    // The total has to be known before any share of it: segments of 1, 1 and 2 m put their pairs
    // at 0.25, 0.5 and 1. It is measured anew because both ends move in every update.
    float length = 0.0f;
    for (int age = 1; age < _segmentCountGlobal; ++age) {
        length += segment(age);
    }
    Paint(ribbon, SlotFromHead(0), 0.0f);
    float run = 0.0f;
    for (int age = 1; age < _segmentCountGlobal; ++age) {
        run += segment(age);
        const float along = InverseLerp(0.0f, length, run);
        if (!ConformToRectangle) {
            ApplyWidth(ribbon, SlotFromHead(-age), along);
        }
        Paint(ribbon, SlotFromHead(-age), along);
    }
}

void VFXTrailRenderer::ApplyWidth(MeshData& ribbon, std::size_t slot, float along) const {
    Vector3& first = ribbon.Positions[2 * slot];
    Vector3& second = ribbon.Positions[2 * slot + 1];
    const Vector3 span = ribbon.Normals[2 * slot] * WidthAt(slot, along);
    // Each style starts from something that it leaves unchanged, the centre or the opposite edge,
    // so repeated updates do not add up.
    switch (WidthCurveStyle) {
        case WidthStyle::BOTH:
            first = slots[slot].Center + span / 2.0f;
            second = slots[slot].Center - span / 2.0f;
            break;
        case WidthStyle::LEFT: first = second + span; break;
        case WidthStyle::RIGHT: second = first - span; break;
    }
}

void VFXTrailRenderer::Paint(MeshData& ribbon, std::size_t slot, float along) const {
    const std::size_t first = 2 * slot;
    const float width = glm::distance(ribbon.Positions[first], ribbon.Positions[first + 1]);
    // The pair's share of the full width, kept in w for a shader that divides by it, so that the
    // texture does not bend where the ribbon narrows. Half the width at along 0.5 stores 0.25, 0
    // and 0.25, 0.5 with a w of 0.5; divided, these are 0.5, 0 and 0.5, 1.
    const float q = AffineUV ? 1.0f : InverseLerp(0.0f, Width, width);
    const float v = std::fmod(slots[slot].StoredDistance, 1.0f);
    const float secondV = slot == SlotFromHead(0) ? v : q * v;
    ribbon.Colors[first] = ribbon.Colors[first + 1] = Gradient.Evaluate(along);
    ribbon.Custom[first] = WorldSpaceUV ? Vector4(0, v, 0, q) : Vector4(along * q, 0, 0, q);
    ribbon.Custom[first + 1] = WorldSpaceUV ? Vector4(1, secondV, 0, q) : Vector4(along * q, q, 0, q);
}

float VFXTrailRenderer::WidthAt(std::size_t slot, float along) const {
    // StoredDistance is already scaled, so the second curve repeats at each whole number: with a
    // WidthCurveWorldSpaceMult of 0.5, every 2 m.
    return Width * WidthCurve.Evaluate(along) *
           WidthCurveWorldSpace.Evaluate(std::fmod(slots[slot].StoredDistance, 1.0f));
}

std::size_t VFXTrailRenderer::SlotFromHead(int steps) const {
    // Steps may be negative, for older pairs: with 4 slots and head at 0, -1 has to give 3, where
    // a plain remainder would give -1.
    return static_cast<std::size_t>(Repeat(head + steps, static_cast<int>(slots.size())));
}

} // namespace vellora
