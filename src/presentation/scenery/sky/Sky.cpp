/*
 * Builds a sphere of directions whose texture coordinates unroll the panorama around it, and hangs
 * it under the parent without a material.
 */
#include "presentation/scenery/sky/Sky.h"

#include "engine/render/meshes/MeshBuilder.h"
#include "engine/scene/SceneObject.h"
#include "presentation/scenery/sky/Panorama.h"

#include <utility>

namespace vellora {
namespace {

using namespace engine;

std::shared_ptr<Mesh> Dome() {
    constexpr std::uint32_t Sides = 24;
    constexpr float Elevations[] = {-90, PanoramaBottom, -6, 5, 16, PanoramaTop, 42, 62, 90};
    MeshBuilder dome;
    for (const float elevation : Elevations) {
        // Side 24 repeats the direction of side 0 with u = 1, so that the last quad does not run
        // back across the whole texture.
        for (std::uint32_t side = 0; side <= Sides; ++side) {
            const float u = static_cast<float>(side) / Sides;
            // The margin of 0.002 is about 0.9 of one of the panorama's 448 rows, which keeps
            // linear filtering under Repeat from mixing the top row into the bottom one.
            const float v = Lerp(0.002f, 0.998f, InverseLerp(PanoramaBottom, PanoramaTop, elevation));
            const Vector3 direction = FromEuler({-elevation, 360 * u, 0}) * Axis::Forward;
            // A quad needs a vertex before it and a ring below it: corner 26 joins 0, 25, 26 and
            // 1.
            if (const auto corner = dome.AddVertex(direction, -direction, {u, v}); side > 0 && corner > Sides) {
                dome.AddQuad(corner - Sides - 2, corner - 1, corner, corner - Sides - 1);
            }
        }
    }
    return dome.Build();
}

} // namespace

SkyRenderer& BuildSky(SceneObject& parent, Image panorama) {
    auto& sky = parent.CreateChild("Sky").Add<SkyRenderer>(Dome(), nullptr);
    sky.Properties.SetTexture(
        "_Panorama", Texture::GpuOnly(std::move(panorama), Sampling{TextureFilter::Linear, TextureWrap::Repeat}));
    return sky;
}

} // namespace vellora
