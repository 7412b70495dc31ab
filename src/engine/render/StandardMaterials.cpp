/*
 * Builds the common materials by adding keywords to a shader's name for the features that are
 * used.
 */
#include "engine/render/StandardMaterials.h"

namespace vellora::engine {
namespace {

std::shared_ptr<Material> Make(const std::string& shader, RenderState state, Color color,
                               std::shared_ptr<const Texture> texture) {
    // A glossy material with a texture asks for "Lit GLOSSY TEXTURED". The choice must come before
    // the move below, which empties `texture`.
    auto material = std::make_shared<Material>(texture ? shader + " TEXTURED" : shader, state);
    material->SetColor("_Color", color);
    material->SetTexture("_MainTex", std::move(texture));
    return material;
}

} // namespace

std::shared_ptr<Material> LitMaterial(Color color, float gloss, std::shared_ptr<const Texture> texture) {
    auto material = Make(gloss > 0.0f ? "Lit GLOSSY" : "Lit", {}, color, std::move(texture));
    material->SetFloat("_Gloss", gloss);
    return material;
}

std::shared_ptr<Material> ThinLitMaterial(Color color) {
    return Make("Lit THIN", {}, color, nullptr);
}

std::shared_ptr<Material> UnlitMaterial(Color color, RenderState state, std::shared_ptr<const Texture> texture) {
    return Make("Unlit", state, color, std::move(texture));
}

} // namespace vellora::engine
