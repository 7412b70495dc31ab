/*
 * Switching walks the mesh renderers of the object's tree and replaces the first material of those
 * that still show the active one. The active material is thus both the current choice and the key
 * by which the next switch finds its renderers. Layers seen on the first visit are kept, so that
 * leaving a transparent choice restores them.
 */
#include "framework/scene/MaterialSwitcher.h"

#include "engine/scene/SceneObject.h"
#include "framework/util/Global.h"

#include <fmt/core.h>

namespace vellora {

MaterialSwitcher::MaterialSwitcher(std::shared_ptr<const engine::Material> original,
                                   const std::vector<std::shared_ptr<const engine::Material>>& choices)
    : activeMaterial(std::move(original)) {
    for (const auto& choice : choices) {
        Materials.push_back(choice ? std::make_shared<engine::Material>(*choice) : nullptr);
    }
}

void MaterialSwitcher::OnStart() {
    // A switch made before the start wins over the opaque default.
    if (!hasSwitched) {
        SwitchTo(EMaterial::OPAQUE, true);
    }
}

void MaterialSwitcher::SwitchTo(EMaterial eMaterial, bool enableRenderer) {
    hasSwitched = true;
    const auto index = static_cast<std::size_t>(eMaterial);
    if (index >= Materials.size()) {
        Infrastructure::Global::LogError(
            fmt::format("{} is missing Materials. Trying to access at index {}", Object().Name(), index));
        return;
    }
    // The flag begins as false, so a first switch that enables the renderers is carried out in
    // full.
    if (activeMaterial == Materials[index] && enableRenderer == mIsRendererEnabled) {
        return;
    }
    mIsRendererEnabled = enableRenderer;
    const bool isTransparent = eMaterial == EMaterial::TRANSPARENT || eMaterial == EMaterial::TRANSPARENT_LEGACY;
    for (auto* renderer : Object().GetAllInChildren<engine::MeshRenderer>(engine::Search::IncludeInactive)) {
        renderer->SetEnabled(enableRenderer);
        if (!renderer->Materials.empty() && renderer->Materials.front() == activeMaterial) {
            renderer->Materials.front() = Materials[index];
        }
        // Looked up before the layer changes, even for a transparent choice; otherwise the
        // transparency layer could be recorded as the object's own.
        const int firstLayer = FirstLayerOf(renderer->Object());
        renderer->Object().SetLayer(isTransparent ? TransparencyLayer : firstLayer);
    }
    activeMaterial = Materials[index];
}

int MaterialSwitcher::FirstLayerOf(engine::SceneObject& object) {
    for (const auto& [known, layer] : mObjectToLayer) {
        if (known.Get() == &object) {
            return layer;
        }
    }
    return mObjectToLayer.emplace_back(object, object.Layer()).second;
}

} // namespace vellora
