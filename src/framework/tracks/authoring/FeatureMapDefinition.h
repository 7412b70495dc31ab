#pragma once

#include "engine/render/Image.h"
#include "engine/scene/Component.h"
#include "track/SimFeatureMap.h"

namespace vellora {

/// Feature maps painted as pictures over the mesh of its object, which must not be rotated.
class FeatureMapDefinition : public engine::Component {
public:
    enum class TextureChannel { R, G, B, A };

    struct FeatureMapElement {
        /// Null for a map that the track doesn't have.
        std::shared_ptr<const engine::Image> Bitmap;
        TextureChannel Channel = TextureChannel::A;
    };

    FeatureMapElement Crash, Default, Ice, Sun, Snow, Rain;

    /// The area under the mesh. Throws std::logic_error when the object has none.
    FeatureMapTransform GetFeatureMapTransform() const;

    /// The picture lies on the world turned by half a turn: its last pixel is the map's first. Null without a picture.
    static std::shared_ptr<const SimFeatureMap> ToSimFeatureMap(const FeatureMapElement& map, std::string debugName,
                                                                const FeatureMapTransform& transform);

    SimFeatureMapContainer ToFeatureMapContainer() const;
};

} // namespace vellora
