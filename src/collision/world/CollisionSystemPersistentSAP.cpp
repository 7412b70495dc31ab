/*
 * Keeps the set of body pairs whose boxes overlap on all three axes up to date from step to step,
 * and answers ray casts by trying the bodies in turn. Adding a body only appends its box ends; the
 * sort at the start of the next Detect finds its overlaps, and Detect then walks the set. A pair's
 * counter equals the number of axes on which the two bodies' ends interleave in the stored order.
 * Points and counters name bodies by their index in bodyList, so a removal has to renumber both,
 * while the set refers to the bodies themselves.
 */
#include "collision/world/CollisionSystemPersistentSAP.h"

#include "collision/ThreadManager.h"

namespace vellora::rigid {

void CollisionSystemPersistentSAP::AddBody(RigidBody& body) {
    if (std::find(bodyList.begin(), bodyList.end(), &body) != bodyList.end()) {
        return;
    }
    // At the back of each axis the new body lies beyond the others, which agrees with its counters
    // of zero. The next sort carries the ends into place and counts the overlaps on the way.
    for (auto& points : axes) {
        points.push_back({bodyList.size(), true});
        points.push_back({bodyList.size(), false});
    }
    bodyList.push_back(&body);
    ResizeMatrix();
    ++addCounter;
}

bool CollisionSystemPersistentSAP::RemoveBody(RigidBody& body) {
    const size_t index = size_t(std::find(bodyList.begin(), bodyList.end(), &body) - bodyList.begin());
    if (index == bodyList.size()) {
        return false;
    }
    // The points have to go before the renumbering, after which the last body's points would carry
    // the same index.
    for (auto& points : axes) {
        std::erase_if(points, [index](const SweepPoint& point) { return point.BodyIndex == index; });
    }
    std::erase_if(fullOverlaps, [&body](const BodyPair& pair) { return pair.Contains(body); });
    MoveLastBodyTo(index);
    ResizeMatrix();
    return true;
}

// Fills the gap at index with the last body. With four bodies and index 1, counters (3, 0) and (3,
// 2) move to (1, 0) and (1, 2), and those of 3 are cleared. If the last body itself goes, only the
// clearing has an effect.
void CollisionSystemPersistentSAP::MoveLastBodyTo(size_t index) {
    const size_t last = bodyList.size() - 1;
    for (size_t other = 0; other < last; ++other) {
        if (other != index && index != last) {
            t2bM.SetValue(index, other, t2bM.GetValue(last, other));
        }
        // The next body to be added must start without overlaps.
        t2bM.SetValue(last, other, 0);
    }
    for (auto& points : axes) {
        for (SweepPoint& point : points) {
            if (point.BodyIndex == last) {
                point.BodyIndex = index;
            }
        }
    }
    bodyList[index] = bodyList[last];
    bodyList.pop_back();
}

// One step is enough, as bodies come and go singly. The matrix grows from 500 to 1000 at the 501st
// body and shrinks back at 499, so adding and removing one body at the edge doesn't resize it each
// time.
void CollisionSystemPersistentSAP::ResizeMatrix() {
    if (t2bM.Size() < bodyList.size()) {
        t2bM.SetSize(t2bM.Size() + MatrixGrowFactor);
    } else if (t2bM.Size() - bodyList.size() > MatrixGrowFactor) {
        t2bM.SetSize(t2bM.Size() - MatrixGrowFactor);
    }
}

std::optional<BodyRayHit> CollisionSystemPersistentSAP::Raycast(const Ray& ray, const RaycastCallback& accept) const {
    std::optional<BodyRayHit> nearest;
    for (const RigidBody* body : bodyList) {
        const auto hit = Raycast(*body, ray);
        // The callback comes last, so it is asked only about a hit that would become the nearest.
        // Of hits at 0.5, 0.3 and 0.4 with the second rejected, 0.4 wins.
        if (hit && hit->Fraction < (nearest ? nearest->Fraction : DMath::MAXVALUE) &&
            (!accept || accept(*body, hit->Normal, hit->Fraction))) {
            nearest = BodyRayHit{*hit, body};
        }
    }
    return nearest;
}

void CollisionSystemPersistentSAP::Detect(bool multiThreaded) {
    UpdateOverlaps(multiThreaded);
    for (const BodyPair& pair : fullOverlaps) {
        RigidBody& body1 = pair.Body1();
        RigidBody& body2 = pair.Body2();
        // Only the pass on this thread leaves ghosts out; the shared-out pass hands them to the narrow phase too.
        const bool isGhostPair = !multiThreaded && (body1.IsGhost || body2.IsGhost);
        if (isGhostPair || CheckBothStaticOrInactive(body1, body2) || !RaisePassedBroadphase(body1, body2)) {
            continue;
        }
        if (multiThreaded) {
            ThreadManager::Instance().AddTask([this, pair] { Detect(pair.Body1(), pair.Body2()); });
        } else if (swapOrder) {
            Detect(body1, body2);
        } else {
            Detect(body2, body1);
        }
        // Skipped pairs don't flip the order, and it carries over into the next step.
        swapOrder = !swapOrder;
    }
    if (multiThreaded) {
        ThreadManager::Instance().Execute();
    }
}

void CollisionSystemPersistentSAP::UpdateOverlaps(bool multiThreaded) {
    // The count restarts whichever way is taken. The 251st new body leads to the rebuild, which
    // only counts up and so needs cleared counters and an empty set.
    if (std::exchange(addCounter, 0) > AddedObjectsBruteForceIsUsed) {
        t2bM.ZeroAll();
        fullOverlaps.clear();
        for (const int axis : {0, 1, 2}) {
            DirtySortAxis(axis);
        }
    } else if (multiThreaded) {
        for (const int axis : {0, 1, 2}) {
            ThreadManager::Instance().AddTask([this, axis] { SortAxis(axis); });
        }
        ThreadManager::Instance().Execute();
    } else {
        for (const int axis : {0, 1, 2}) {
            SortAxis(axis);
        }
    }
}

F64 CollisionSystemPersistentSAP::GetValue(const SweepPoint& point, int axis) const {
    const Aabb& box = bodyList[point.BodyIndex]->BoundingBox();
    // An empty mesh's box is inside out, and its end must not come before its beginning.
    return point.Begin ? box.Min[axis] : DMath::Max(box.Min[axis], box.Max[axis]);
}

// An insertion sort, cheap while the order has hardly changed. A begin moving below another body's
// end starts an overlap, and an end moving below a begin finishes one. A body that jumps from [8,
// 9] to [1, 2] past one at [4, 5] does both, which leaves the counter as it was.
void CollisionSystemPersistentSAP::SortAxis(int axis) {
    auto& points = axes[size_t(axis)];
    for (size_t next = 1; next < points.size(); ++next) {
        const SweepPoint key = points[next];
        const F64 value = GetValue(key, axis);
        size_t slot = next;
        // Equal values don't pass each other, so a box of no width keeps its begin before its end
        // and is never paired with itself.
        for (; slot > 0 && GetValue(points[slot - 1], axis) > value; --slot) {
            const SweepPoint passed = points[slot - 1];
            if (key.Begin && !passed.Begin) {
                BeginAxisOverlap(key.BodyIndex, passed.BodyIndex);
            } else if (!key.Begin && passed.Begin) {
                EndAxisOverlap(key.BodyIndex, passed.BodyIndex);
            }
            points[slot] = passed;
        }
        points[slot] = key;
    }
}

void CollisionSystemPersistentSAP::DirtySortAxis(int axis) {
    auto& points = axes[size_t(axis)];
    // The sort has to be stable: an end placed before its own begin would leave the body in the
    // active list to the last point.
    std::stable_sort(points.begin(), points.end(), [this, axis](const SweepPoint& a, const SweepPoint& b) {
        return GetValue(a, axis) < GetValue(b, axis);
    });
    std::vector<size_t> activeList;
    for (const SweepPoint& point : points) {
        if (point.Begin) {
            for (const size_t active : activeList) {
                BeginAxisOverlap(active, point.BodyIndex);
            }
            activeList.push_back(point.BodyIndex);
        } else {
            std::erase(activeList, point.BodyIndex);
        }
    }
}

void CollisionSystemPersistentSAP::BeginAxisOverlap(size_t a, size_t b) {
    const std::lock_guard lock(overlapMutex);
    // Three is reached when the last missing axis joins, on whichever thread that happens.
    if (t2bM.IncrementCounter(a, b) == 3) {
        fullOverlaps.insert(PairOf(a, b));
    }
}

void CollisionSystemPersistentSAP::EndAxisOverlap(size_t a, size_t b) {
    const std::lock_guard lock(overlapMutex);
    // Two means that the pair has just left the set; below that it wasn't in it.
    if (t2bM.DecrementCounter(a, b) == 2) {
        fullOverlaps.erase(PairOf(a, b));
    }
}

} // namespace vellora::rigid
