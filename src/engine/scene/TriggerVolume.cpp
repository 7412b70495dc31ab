/*
 * Reports probes that enter or leave a box. Enabled probes list themselves in a list shared
 * through the world; each fixed step, a volume tests their positions and compares the result with
 * that of the step before.
 */
#include "engine/scene/TriggerVolume.h"

#include "engine/scene/World.h"

namespace vellora::engine {
namespace {

struct EnabledProbes {
    std::vector<Ref<TriggerProbe>> List;
};

void RaiseForEachNew(const std::vector<Ref<TriggerProbe>>& probes, const std::vector<Ref<TriggerProbe>>& known,
                     Event<SceneObject&>& event) {
    for (const auto& probe : probes) {
        // A probe destroyed since the last step reads null and raises nothing; one disabled while
        // inside still counts as having left.
        if (probe && std::find(known.begin(), known.end(), probe) == known.end()) {
            event.Raise(probe->Object());
        }
    }
}

} // namespace

void TriggerProbe::OnEnable() {
    GetWorld().Shared<EnabledProbes>().List.emplace_back(*this);
}

void TriggerProbe::OnDisable() {
    std::erase(GetWorld().Shared<EnabledProbes>().List, Ref(*this));
}

bool TriggerVolume::Contains(Vector3 point) const {
    // Measured in local space, so the box turns and scales with its object. A size of 4 reaches 2
    // each way, border included.
    const Vector3 local = glm::abs(GetTransform().InverseTransformPoint(point));
    return glm::all(glm::lessThanEqual(local, size * 0.5f));
}

void TriggerVolume::OnFixedStep() {
    std::vector<Ref<TriggerProbe>> now;
    for (const auto& probe : GetWorld().Shared<EnabledProbes>().List) {
        if (Contains(probe->GetTransform().Position())) {
            now.push_back(probe);
        }
    }
    // Updated before the events, whose handlers may change the shared list. From A, B to B, C,
    // `Left` is raised for A, then `Entered` for C.
    const auto before = std::exchange(inside, now);
    RaiseForEachNew(before, now, Left);
    RaiseForEachNew(now, before, Entered);
}

} // namespace vellora::engine
