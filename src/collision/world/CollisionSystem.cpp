/*
 * Casts rays against bodies and finds contacts between pairs of them. A convex shape goes straight
 * to the geometric query, while a multishape is usually cut down first to the pieces near the ray
 * or the other body, on a working clone that selects one piece at a time. Ray hits are reduced to
 * the nearest; each overlapping pair of pieces that passes the filter raises its own
 * CollisionDetected. Flags decide whether a triangle's own normal replaces the one that the query
 * found.
 */
#include "collision/world/CollisionSystem.h"

#include "collision/ThreadManager.h"
#include "collision/meshes/TerrainShape.h"
#include "collision/queries/GJKCollide.h"

namespace vellora::rigid {
namespace {

constexpr int ThreadRaycastPoolSize = 2;
constexpr int MostPiecesForOneThread = 3;

void KeepNearer(std::optional<RayHit>& nearest, const std::optional<RayHit>& hit) {
    if (hit && (!nearest || hit->Fraction < nearest->Fraction)) {
        nearest = hit;
    }
}

/// Slides the overlap's point along its normal onto the plane that bounds the shape in `direction`.
DVector3 FindSupportPoint(const PlacedShape& shape, const Overlap& overlap, const DVector3& direction) {
    // Only the reach along the normal is used, as the support point itself may be a distant
    // corner. With the normal along Y, a point at height 0.9 and a support at height 1 move the
    // point up by 0.1.
    const F64 distance = (shape.SupportMapTransformed(direction) - overlap.Point).Dot(overlap.Normal);
    return overlap.Point + overlap.Normal * distance;
}

template <typename Visitor>
void ForEachPieceNear(const RigidBody& body, const Aabb& box, Visitor visit) {
    const Multishape* multishape = body.GetShape().AsMultishape();
    if (!multishape) {
        visit(body.GetShape());
        return;
    }
    const auto clone = multishape->RequestWorkingClone();
    // A world point is the position plus the turned local point, so the way back subtracts the
    // position first and turns second.
    const int count = clone->Prepare(box.Moved(-body.Position()).Rotated(body.InvOrientation()));
    for (int index = 0; index < count; ++index) {
        clone->SetCurrentShape(index);
        // The same clone is passed each time with another piece selected, so a visitor must not
        // keep the reference.
        visit(*clone);
    }
}

} // namespace

void ForEachPiecePair(const RigidBody& body1, const RigidBody& body2,
                      const std::function<void(const Shape&, const Shape&)>& visit) {
    ForEachPieceNear(body1, body2.BoundingBox(), [&](const Shape& piece1) {
        // The inner clone is requested while the outer one is still held, so two bodies that share
        // a shape still have separate selections.
        ForEachPieceNear(body2, body1.BoundingBox(), [&](const Shape& piece2) { visit(piece1, piece2); });
    });
}

std::optional<RayHit> CollisionSystem::Raycast(const RigidBody& body, const Ray& ray) const {
    if (body.IsGhost || !body.BoundingBox().RayIntersect(ray.Origin, ray.Direction)) {
        return std::nullopt;
    }
    const Multishape* multishape = body.GetShape().AsMultishape();
    if (!multishape) {
        return GJKCollide::Raycast(body.Place(body.GetShape()), ray.Origin, ray.Direction);
    }
    // The direction is turned but not rescaled, so the hit's fraction also holds in the world and
    // only the normal has to be turned back.
    const Ray localRay{body.ToLocal(ray.Origin), body.InvOrientation() * ray.Direction, ray.SkipBackFaces};
    auto hit = RaycastMultishape(*multishape, localRay);
    if (hit) {
        hit->Normal = body.Orientation() * hit->Normal;
    }
    return hit;
}

std::optional<RayHit> CollisionSystem::RaycastMultishape(const Multishape& shape, const Ray& localRay) const {
    // Every ray of a race goes this way, which takes no lock and builds no list.
    if (const auto* mesh = shape.AsGridMesh(); mesh && UseTriangleMeshNormal && !UseSaveMultithreading) {
        // This path bypasses SurfaceNormal, hence the condition that triangle normals are wanted;
        // the sign is flipped as in RaycastPieces.
        const auto hit = mesh->Raycast(localRay);
        return hit ? std::optional(RayHit{hit->Fraction, -hit->Normal}) : std::nullopt;
    }
    const auto clone = shape.RequestWorkingClone();
    const int count = clone->Prepare(localRay.Origin, localRay.Direction);
    if (UseSaveMultithreading && count > MostPiecesForOneThread) {
        return RaycastPiecesInParallel(*clone, count, localRay);
    }
    return RaycastPieces(*clone, 0, count, localRay);
}

std::optional<RayHit> CollisionSystem::RaycastPieces(Multishape& clone, int first, int count,
                                                     const Ray& localRay) const {
    const auto* triangles = dynamic_cast<const TriangleMultishape*>(&clone);
    std::optional<RayHit> nearest;
    for (int index = first; index < first + count; ++index) {
        clone.SetCurrentShape(index);
        auto hit = triangles ? RaycastTriangle(triangles->CurrentTriangle(), localRay)
                             : GJKCollide::Raycast({clone}, localRay.Origin, localRay.Direction);
        if (const auto normal = hit ? SurfaceNormal(clone) : std::nullopt) {
            hit->Normal = -*normal;
        }
        KeepNearer(nearest, hit);
    }
    return nearest;
}

std::optional<RayHit> CollisionSystem::RaycastPiecesInParallel(const Multishape& clone, int count,
                                                               const Ray& localRay) const {
    // The shared-out cast always skips back faces, whatever the caller asked for.
    const Ray frontFacesRay{localRay.Origin, localRay.Direction, true};
    std::array<std::optional<RayHit>, ThreadRaycastPoolSize> hits;
    ThreadManager& threads = ThreadManager::Instance();
    for (int slice = 0; slice < ThreadRaycastPoolSize; ++slice) {
        // The last slice takes the remainder: seven pieces split into 0 to 2 and 3 to 6.
        const int first = slice * (count / ThreadRaycastPoolSize);
        const int share = slice + 1 < ThreadRaycastPoolSize ? count / ThreadRaycastPoolSize : count - first;
        threads.AddTask([&, slice, first, share] {
            // Selecting a piece changes a clone, so each task makes its own. The copy keeps the
            // prepared list, so the slice's indices still fit, and each task writes its own slot
            // of hits.
            hits[size_t(slice)] = RaycastPieces(*clone.CreateWorkingClone(), first, share, frontFacesRay);
        });
    }
    // The tasks refer to locals of this call, so they must be finished before hits is read or the
    // method returns.
    threads.Execute();

    std::optional<RayHit> nearest;
    for (const auto& hit : hits) {
        KeepNearer(nearest, hit);
    }
    return nearest;
}

std::optional<DVector3> CollisionSystem::SurfaceNormal(const Shape& piece) const {
    const auto* triangles = dynamic_cast<const TriangleMultishape*>(&piece);
    const bool isWanted = dynamic_cast<const TerrainShape*>(&piece) ? UseTerrainNormal : UseTriangleMeshNormal;
    return triangles && isWanted ? std::optional(triangles->CollisionNormal()) : std::nullopt;
}

void CollisionSystem::Detect(RigidBody& body1, RigidBody& body2) {
    // Puts a lone multishape first, and the swapped call can't swap again. The filter and the
    // listeners get the bodies in the swapped order.
    if (!body1.GetShape().AsMultishape() && body2.GetShape().AsMultishape()) {
        Detect(body2, body1);
        return;
    }
    ForEachPiecePair(body1, body2,
                     [&](const Shape& piece1, const Shape& piece2) { DetectPieces(body1, piece1, body2, piece2); });
}

void CollisionSystem::DetectPieces(RigidBody& body1, const Shape& piece1, RigidBody& body2, const Shape& piece2) {
    const PlacedShape placed1 = body1.Place(piece1);
    const PlacedShape placed2 = body2.Place(piece2);
    const auto overlap = MprCollide::DetectForContact(placed1, placed2);
    if (!overlap || (PassedNarrowphase && !PassedNarrowphase(body1, body2, *overlap))) {
        return;
    }
    DVector3 normal = overlap->Normal;
    if (const auto surface1 = SurfaceNormal(piece1)) {
        normal = body1.Orientation() * *surface1;
    } else if (const auto surface2 = SurfaceNormal(piece2)) {
        // Negated for the second body, so that the reported normal keeps one sense whichever body
        // owns the triangle.
        normal = -(body2.Orientation() * *surface2);
    }
    // Both points slide along the overlap's own normal, even where a triangle's normal is
    // reported.
    CollisionDetected.Raise({body1, body2, FindSupportPoint(placed1, *overlap, -overlap->Normal),
                             FindSupportPoint(placed2, *overlap, overlap->Normal), normal, overlap->Penetration});
}

} // namespace vellora::rigid
