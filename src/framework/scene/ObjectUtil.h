#pragma once

#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"

// Searching up and down the hierarchy is `SceneObject::GetInParents` and `GetInChildren`; `Ref` knows what is
// destroyed.
namespace vellora {
namespace Util {

/// These three return whether there was something to act on.
bool IfNotNullSetActive(const engine::Ref<engine::SceneObject>& object, bool value);
bool IfNotNullSetObjectActive(const engine::Ref<engine::Component>& component, bool value);
bool IfNotNullDestroyAllChildren(const engine::Ref<engine::SceneObject>& object);

/// From the last child to the first, before the frame is drawn.
void DestroyAllChildren(engine::SceneObject& object);

/// The index is taken modulo 32.
constexpr bool Contains(engine::LayerMask layerMask, int layerIndex) {
    return (layerMask & engine::MaskOf(layerIndex & (engine::LayerCount - 1))) != 0;
}

/// An unknown name tests the last layer.
bool Contains(engine::LayerMask layerMask, const engine::LayerNames& layers, std::string_view layerName);

} // namespace Util

namespace Misc {

/// Destroys an object or a component, if there is one, and clears the reference.
template <typename T>
void SafeDestroy(engine::Ref<T>& target) {
    if (T* alive = std::exchange(target, nullptr).Get()) {
        alive->Destroy();
    }
}

} // namespace Misc

namespace DebugPrintUtils {

/// "Root/Child/Leaf", or "null".
std::string GetHirarchyName(const engine::SceneObject* object);

} // namespace DebugPrintUtils

/// Marks an object whose levels of detail are generated.
class AutoLOD final : public engine::Component {};

} // namespace vellora
