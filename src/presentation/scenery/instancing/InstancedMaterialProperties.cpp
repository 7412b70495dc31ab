/*
 * Copies a list of named values into a property block, choosing the setter by the type each value
 * holds. A texture left null is looked up in the material and then among plain defaults, which
 * each world makes once. The component fills one block this way and hands a copy to each of its
 * renderers.
 */
#include "presentation/scenery/instancing/InstancedMaterialProperties.h"

#include "engine/scene/World.h"

namespace vellora {
namespace {

using namespace engine;

struct DefaultTextures {
    // Indexed by the value of `DefaultTexture`, so both must keep the same order. `Normal` is 2
    // and gives (0.5, 0.5, 1), which a normal map reads as a flat surface.
    std::shared_ptr<const Texture> ByKind[5] = {Texture::Solid({1, 1, 1}), Texture::Solid({0.5f, 0.5f, 0.5f}),
                                                Texture::Solid({0.5f, 0.5f, 1}), Texture::Solid({0, 0, 0}),
                                                Texture::Solid({1, 0, 0})};
};

struct OverrideWriter {
    void operator()(Color value) const { Block.SetColor(Id, value); }
    void operator()(Vector4 value) const { Block.SetVector(Id, value); }
    void operator()(float value) const { Block.SetFloat(Id, value); }
    void operator()(int value) const { Block.SetInt(Id, value); }

    void operator()(const InstancedMaterialProperty::TextureOverride& value) const {
        // The override's own texture wins. Without one and without a material the result stays
        // null, and the default below steps in.
        const auto texture = value.TextureValue || !Fallbacks ? value.TextureValue : Fallbacks->GetTexture(Id);
        Block.SetTexture(
            Id, texture ? texture : Owner.Shared<DefaultTextures>().ByKind[static_cast<int>(value.NullTextureIndex)]);
    }

    PropertyId Id;
    const Material* Fallbacks;
    World& Owner;
    PropertyBlock& Block;
};

} // namespace

void WriteOverrides(std::span<const InstancedMaterialProperty> overrides, const Material* material, World& world,
                    PropertyBlock& block) {
    for (const InstancedMaterialProperty& property : overrides) {
        std::visit(OverrideWriter{property.Name, material, world, block}, property.Value);
    }
}

void InstancedMaterialProperties::UpdatePropertyOverrides() {
    PropertyBlock block;
    WriteOverrides(InstancedMaterialPropertiesArray, Material.get(), GetWorld(), block);
    for (const Ref<Renderable>& renderer : Renderers) {
        if (renderer) {
            renderer->Properties = block;
        }
    }
}

} // namespace vellora
