/*
 * Helpers that act on scene objects and tolerate missing ones, with the component and layer name
 * variants reduced to the plain ones.
 */
#include "framework/scene/ObjectUtil.h"

namespace vellora {

bool Util::IfNotNullSetActive(const engine::Ref<engine::SceneObject>& object, bool value) {
    if (!object) {
        return false;
    }
    object->SetActive(value);
    return true;
}

bool Util::IfNotNullSetObjectActive(const engine::Ref<engine::Component>& component, bool value) {
    // The component is tested first, because its object is reached through it.
    return component && IfNotNullSetActive(component->Object(), value);
}

bool Util::IfNotNullDestroyAllChildren(const engine::Ref<engine::SceneObject>& object) {
    if (!object) {
        return false;
    }
    DestroyAllChildren(*object);
    return true;
}

void Util::DestroyAllChildren(engine::SceneObject& object) {
    std::for_each(object.Children().rbegin(), object.Children().rend(), [](const auto& child) { child->Destroy(); });
}

bool Util::Contains(engine::LayerMask layerMask, const engine::LayerNames& layers, std::string_view layerName) {
    // The -1 of an unknown name is masked to five bits by the other overload: -1 & 31 is 31, the
    // last layer.
    return Contains(layerMask, layers.Find(layerName).value_or(-1));
}

std::string DebugPrintUtils::GetHirarchyName(const engine::SceneObject* object) {
    return object ? object->Path() : "null";
}

} // namespace vellora
