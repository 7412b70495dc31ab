#pragma once

#include "collision/world/CollisionSystem.h"
#include "collision/world/Triangular2BitMatrix.h"

#include <mutex>
#include <set>

namespace vellora::rigid {

/// Sweep and prune. The ends of all boxes stay sorted along each axis from one step to the next; whenever two ends
/// change places, their pair's count of overlapping axes changes, and the pairs at three go to the narrow phase.
class CollisionSystemPersistentSAP final : public CollisionSystem {
public:
    static constexpr size_t MatrixGrowFactor = 500;
    /// With more new bodies than this, sorting afresh beats sorting them in.
    static constexpr int AddedObjectsBruteForceIsUsed = 250;

    using CollisionSystem::Detect;
    using CollisionSystem::Raycast;

    void AddBody(RigidBody& body) override;
    /// The last body takes the place of the removed one in the order of ray casts.
    bool RemoveBody(RigidBody& body) override;
    std::optional<BodyRayHit> Raycast(const Ray& ray, const RaycastCallback& accept) const override;
    void Detect(bool multiThreaded) override;

private:
    struct SweepPoint {
        size_t BodyIndex;
        bool Begin;
    };

    F64 GetValue(const SweepPoint& point, int axis) const;
    BodyPair PairOf(size_t a, size_t b) const { return {*bodyList[a], *bodyList[b]}; }
    void ResizeMatrix();
    void MoveLastBodyTo(size_t index);

    void UpdateOverlaps(bool multiThreaded);
    void SortAxis(int axis);
    void DirtySortAxis(int axis);
    void BeginAxisOverlap(size_t a, size_t b);
    void EndAxisOverlap(size_t a, size_t b);

    std::vector<RigidBody*> bodyList;
    std::array<std::vector<SweepPoint>, 3> axes;
    /// Guards the two below while the axes are sorted at once.
    std::mutex overlapMutex;
    Triangular2BitMatrix t2bM;
    std::set<BodyPair> fullOverlaps;
    int addCounter = 0;
    /// The narrow phase gets the bodies in alternating order, which evens out its bias.
    bool swapOrder = false;
};

} // namespace vellora::rigid
