#pragma once

#include "collision/Ray.h"
#include "collision/queries/MprCollide.h"
#include "collision/world/RigidBody.h"

#include <functional>
#include <optional>

namespace vellora::rigid {

struct BodyRayHit : RayHit {
    const RigidBody* Body = nullptr;
};

/// Where two bodies press into each other.
struct Collision {
    RigidBody& Body1;
    RigidBody& Body2;
    /// The deepest point of each within the other.
    DVector3 Point1;
    DVector3 Point2;
    /// Points from the second body to the first; a mesh's own normal is not of unit length.
    DVector3 Normal;
    F64 Penetration;
};

/// Knows a world's bodies, without owning them, and finds where rays and other bodies touch them.
class CollisionSystem {
public:
    /// False rejects the body's hit, which then hides nothing behind it.
    using RaycastCallback = std::function<bool(const RigidBody& body, const DVector3& normal, F64 fraction)>;

    /// False drops the pair, or the overlap. A threaded Detect calls the second from several threads at once.
    std::function<bool(RigidBody& body1, RigidBody& body2)> PassedBroadphase;
    std::function<bool(RigidBody& body1, RigidBody& body2, const Overlap& overlap)> PassedNarrowphase;
    /// A threaded Detect raises it from several threads at once, but for one pair from one only.
    Event<const Collision&> CollisionDetected;

    /// Whether hits and collisions report the normal of the triangle itself.
    bool UseTerrainNormal = true;
    bool UseTriangleMeshNormal = true;
    /// Shares out the pieces of a multishape among threads. Such a cast skips the back faces of triangles even for a
    /// ray that asks for them.
    bool UseSaveMultithreading = false;

    virtual ~CollisionSystem() = default;

    /// Ignores a body that is already there.
    virtual void AddBody(RigidBody& body) = 0;
    /// False for a body that is not there.
    virtual bool RemoveBody(RigidBody& body) = 0;

    /// The nearest accepted hit; of equally near ones, that of the body added first. It may lie beyond the end of the
    /// ray. Any number of threads may cast rays at once, unless UseSaveMultithreading is set.
    virtual std::optional<BodyRayHit> Raycast(const Ray& ray, const RaycastCallback& accept) const = 0;
    std::optional<RayHit> Raycast(const RigidBody& body, const Ray& ray) const;

    /// Raises CollisionDetected for everything that touches. Ghost bodies take part only in a multithreaded pass.
    virtual void Detect(bool multiThreaded) = 0;
    /// The same for one pair. A multishape is reported as the first body.
    void Detect(RigidBody& body1, RigidBody& body2);

protected:
    static bool CheckBothStaticOrInactive(const RigidBody& body1, const RigidBody& body2) {
        return body1.IsStaticOrInactive() && body2.IsStaticOrInactive();
    }
    bool RaisePassedBroadphase(RigidBody& body1, RigidBody& body2) const {
        return !PassedBroadphase || PassedBroadphase(body1, body2);
    }

private:
    std::optional<RayHit> RaycastMultishape(const Multishape& shape, const Ray& localRay) const;
    std::optional<RayHit> RaycastPieces(Multishape& clone, int first, int count, const Ray& localRay) const;
    std::optional<RayHit> RaycastPiecesInParallel(const Multishape& clone, int count, const Ray& localRay) const;
    void DetectPieces(RigidBody& body1, const Shape& piece1, RigidBody& body2, const Shape& piece2);
    /// None unless the piece is a triangle whose kind reports its own normal.
    std::optional<DVector3> SurfaceNormal(const Shape& piece) const;
};

/// Visits each pair of convex pieces of two bodies that may touch. A convex shape is its own only piece.
void ForEachPiecePair(const RigidBody& body1, const RigidBody& body2,
                      const std::function<void(const Shape& piece1, const Shape& piece2)>& visit);

} // namespace vellora::rigid
