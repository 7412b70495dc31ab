#pragma once

#include "engine/render/meshes/MeshRenderer.h"

namespace vellora {

/// Swaps one material throughout an object tree, and moves the tree to the transparency layer along with it.
class MaterialSwitcher final : public engine::Component {
public:
    enum class EMaterial { OPAQUE, TRANSPARENT, TRANSPARENT_LEGACY, CUSTOMIZER, INVISIBLE_SHADOW_CASTER };

    static constexpr int TransparencyLayer = 20;

    /// `original` is what the renderers start with. `choices`, by `EMaterial`, are copied so that they can be changed.
    MaterialSwitcher(std::shared_ptr<const engine::Material> original,
                     const std::vector<std::shared_ptr<const engine::Material>>& choices);

    const std::shared_ptr<const engine::Material>& GetActiveMaterial() const { return activeMaterial; }
    /// A choice that is missing is logged and changes nothing.
    void SwitchTo(EMaterial eMaterial, bool enableRenderer);

    std::vector<std::shared_ptr<engine::Material>> Materials;

private:
    void OnStart() override;
    int FirstLayerOf(engine::SceneObject& object);

    std::shared_ptr<const engine::Material> activeMaterial;
    std::vector<std::pair<engine::Ref<engine::SceneObject>, int>> mObjectToLayer;
    bool mIsRendererEnabled = false;
    bool hasSwitched = false;
};

} // namespace vellora
