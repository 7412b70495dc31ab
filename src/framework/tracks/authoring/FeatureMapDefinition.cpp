/*
 * Turns painted pictures into the simulation's feature maps. The mesh's bounds give the rectangle
 * on the ground that the maps cover, and each picture gives one byte per pixel from its chosen
 * channel. The maps of one object share that rectangle, whatever the sizes of their pictures.
 */
#include "framework/tracks/authoring/FeatureMapDefinition.h"

#include "engine/render/meshes/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/tracks/DMathUtil.h"
#include "framework/util/Global.h"

#include <array>

namespace vellora {

FeatureMapTransform FeatureMapDefinition::GetFeatureMapTransform() const {
    const auto* renderer = Object().Get<engine::MeshRenderer>();
    if (!renderer || !renderer->GetMesh()) {
        throw std::logic_error("The feature maps on " + Object().Name() + " have no mesh to lie on.");
    }
    // The dot product with the identity is the cosine of half the rotation angle, so this bound
    // leaves room for about 0.16 degrees.
    Infrastructure::Global::Assert(glm::dot(GetTransform().Rotation(), engine::Identity) > 0.999999f,
                                   "Feature maps cannot be rotated.");
    const engine::Bounds& bounds = renderer->GetMesh()->GetBounds();
    // Size and scale are truncated to fixed point before they are multiplied, so changing that
    // order could change the result. A mesh 10 wide at scale 3 covers 30. Y is dropped because the
    // maps lie in the X-Z plane.
    const DVector3 size = DMathUtil::GetDVector3(bounds.Size());
    const DVector3 scale = DMathUtil::GetDVector3(GetTransform().LossyScale());
    const DVector3 centre = DMathUtil::GetDVector3(GetTransform().TransformPoint(bounds.Center()));
    return {.WorldSize = {size.X * scale.X, size.Z * scale.Z}, .WorldCenter = {centre.X, centre.Z}};
}

std::shared_ptr<const SimFeatureMap> FeatureMapDefinition::ToSimFeatureMap(const FeatureMapElement& map,
                                                                           std::string debugName,
                                                                           const FeatureMapTransform& transform) {
    if (!map.Bitmap) {
        return nullptr;
    }
    using engine::Pixel;
    // The channel's number is the index here, so this array must keep the order of TextureChannel.
    const auto channel = std::array{&Pixel::R, &Pixel::G, &Pixel::B, &Pixel::A}.at(static_cast<size_t>(map.Channel));
    const std::span<const Pixel> pixels = map.Bitmap->Pixels();
    Bytes raster(pixels.size());
    // Reading backwards turns both axes at once. In a picture 4 wide and 2 high, pixel 7, at x = 3
    // and y = 1, becomes byte 0, and pixel 0 becomes byte 7.
    std::transform(pixels.rbegin(), pixels.rend(), raster.begin(), [channel](Pixel pixel) { return pixel.*channel; });
    return std::make_shared<SimFeatureMap>(map.Bitmap->Width(), map.Bitmap->Height(), std::move(debugName), transform,
                                           std::move(raster));
}

SimFeatureMapContainer FeatureMapDefinition::ToFeatureMapContainer() const {
    // Computed before any picture is looked at, so an object without a mesh throws even if it has
    // no maps.
    const FeatureMapTransform transform = GetFeatureMapTransform();
    return {.Crash = ToSimFeatureMap(Crash, "Crash", transform),
            .Default = ToSimFeatureMap(Default, "Default", transform),
            .Ice = ToSimFeatureMap(Ice, "Ice", transform),
            .Sun = ToSimFeatureMap(Sun, "Sun", transform),
            .Snow = ToSimFeatureMap(Snow, "Snow", transform),
            .Rain = ToSimFeatureMap(Rain, "Rain", transform)};
}

} // namespace vellora
