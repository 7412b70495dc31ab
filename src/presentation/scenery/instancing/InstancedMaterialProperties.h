#pragma once

#include "engine/render/Renderable.h"

namespace vellora {

/// The plain textures that stand in for a missing one.
enum class DefaultTexture { White, Gray, Normal, Black, Red };

/// One value that overrides a material's.
struct InstancedMaterialProperty {
    struct TextureOverride {
        /// When null, the material's texture of the same name is used, or else the default.
        std::shared_ptr<const engine::Texture> TextureValue;
        DefaultTexture NullTextureIndex = DefaultTexture::White;
    };

    std::string Name;
    std::variant<engine::Color, engine::Vector4, float, int, TextureOverride> Value;
};

/// Writes the overrides in order, so that a later one of the same name wins. `material` may be null.
void WriteOverrides(std::span<const InstancedMaterialProperty> overrides, const engine::Material* material,
                    engine::World& world, engine::PropertyBlock& block);

/// Gives a set of renderers the same overrides when it is created.
class InstancedMaterialProperties : public engine::Component {
public:
    /// Replaces the renderers' own values.
    void UpdatePropertyOverrides();

    /// Supplies the textures that an override leaves out.
    std::shared_ptr<const engine::Material> Material;
    std::vector<engine::Ref<engine::Renderable>> Renderers;
    std::vector<InstancedMaterialProperty> InstancedMaterialPropertiesArray;

private:
    void OnCreate() override { UpdatePropertyOverrides(); }
};

} // namespace vellora
