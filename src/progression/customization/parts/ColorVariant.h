#pragma once

#include "base/Event.h"
#include "engine/render/gpu/PropertyBlock.h"

#include <array>
#include <optional>

namespace vellora {

/// The colours that a part's pattern is shown in.
class ColorVariant {
public:
    struct Accent {
        engine::Color Tint;
        /// A picture of a lit ball that gives the colour its sheen; null for none.
        std::shared_ptr<const engine::Texture> Matcap;
        /// 0 to 1.
        float MatcapStrength = 0.0f;
    };

    /// The base colour, then accents 1 to 3.
    std::array<Accent, 4> Accents;
    Event<> OnValuesChanged;

    /// Built on first use.
    const engine::PropertyBlock& PropertyBlock() const;
    engine::PropertyBlock CreateMaterialPropertyBlock() const;
    void SetColors(engine::PropertyBlock& block) const;

    /// Call it after changing `Accents`.
    void OnValidate();

private:
    mutable std::optional<engine::PropertyBlock> cachedBlock;
};

} // namespace vellora
