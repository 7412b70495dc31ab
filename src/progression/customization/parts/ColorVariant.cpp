/*
 * Translates a variant's four accents into shader properties. The block is built at the first
 * request and kept; `OnValidate` refills that same block before it raises the event, so listeners
 * that ask for it again already read the new values.
 */
#include "progression/customization/parts/ColorVariant.h"

#include "engine/render/gpu/Texture.h"

namespace vellora {
namespace {

struct AccentIds {
    engine::PropertyId Tint;
    engine::PropertyId Matcap;
    engine::PropertyId MatcapStrength;
};

// `SetColors` uses one index for this table and for `Accents`, so both must keep the same order
// and length.
constexpr AccentIds Ids[] = {
    {"_Accent_Base", "_MatCap_Base", "_MatCap_Strength_Base"},
    {"_Accent_1", "_MatCap_Accent_1", "_MatCap_Strength_Accent_1"},
    {"_Accent_2", "_MatCap_Accent_2", "_MatCap_Strength_Accent_2"},
    {"_Accent_3", "_MatCap_Accent_3", "_MatCap_Strength_Accent_3"},
};

} // namespace

const engine::PropertyBlock& ColorVariant::PropertyBlock() const {
    if (!cachedBlock) {
        cachedBlock = CreateMaterialPropertyBlock();
    }
    return *cachedBlock;
}

engine::PropertyBlock ColorVariant::CreateMaterialPropertyBlock() const {
    engine::PropertyBlock block;
    SetColors(block);
    return block;
}

void ColorVariant::SetColors(engine::PropertyBlock& block) const {
    const std::shared_ptr<const engine::Texture> white = engine::Texture::Solid({});
    for (std::size_t index = 0; index < Accents.size(); ++index) {
        const Accent& accent = Accents[index];
        block.SetColor(Ids[index].Tint, accent.Tint);
        // White is set explicitly, because a refilled block would otherwise keep a matcap that has
        // since been taken away.
        block.SetTexture(Ids[index].Matcap, accent.Matcap ? accent.Matcap : white);
        block.SetFloat(Ids[index].MatcapStrength, accent.MatcapStrength);
    }
}

void ColorVariant::OnValidate() {
    // Without a block nothing is outdated: the first request reads the accents as they are then.
    if (cachedBlock) {
        SetColors(*cachedBlock);
    }
    OnValuesChanged.Raise();
}

} // namespace vellora
