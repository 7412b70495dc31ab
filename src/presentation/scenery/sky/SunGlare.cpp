/*
 * Draws the sun's disc into a mask texture and a glare card over the scene, and switches the two
 * together. Build makes both cards inactive, each on a layer of its own that one render pass picks
 * out. OnAfterFrame then works out whether the sun is in view, and Show creates or lets go of the
 * passes and sets the cards to match.
 */
#include "presentation/scenery/sky/SunGlare.h"

#include "engine/render/Renderer.h"
#include "engine/render/cameras/Camera.h"
#include "engine/render/meshes/MeshBuilder.h"
#include "presentation/SceneLayers.h"
#include "presentation/scenery/look/RenderFeatures.h"
#include "presentation/scenery/sky/Sky.h"

namespace vellora {

using namespace engine;

SunGlare& SunGlare::Build(SceneObject& parent) {
    SceneObject& object = parent.CreateChild("SunGlare");
    const auto card = MeshBuilder().Quad({-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}).Build();
    const auto add = [&](const char* name, int layer, const char* shader, RenderState state) {
        SceneObject& child = object.CreateChild(name);
        child.SetLayer(layer);
        child.SetActive(false);
        // The bounds of a SkyRenderer are everywhere, so the card is not culled for where its
        // object stands.
        child.Add<SkyRenderer>(card, std::make_shared<Material>(shader, state));
    };
    add("Disc", SceneLayer::Sun, "Scenery/SunGlare DISC", RenderState::Transparent());
    add("Glare", SceneLayer::Glare, "Scenery/SunGlare", RenderState::Overlay(BlendMode::Premultiplied));
    return object.Add<SunGlare>();
}

void SunGlare::OnAfterFrame() {
    const Renderer& renderer = Renderer::Of(*this);
    const Camera* camera = renderer.MainCamera();
    // The sun has only a direction, so a point 100 units along it from the camera stands in for
    // it. Without a camera the zero vector fails the test of z below, which hides the glare.
    const Vector3 sun =
        camera ? camera->WorldToViewport(camera->GetTransform().Position() + renderer.SunDirection() * 100.0f)
               : Vector3(0);
    // The view spans 0 to 1 on both axes: x = 0.9 is 0.4 from the middle and passes, 1.1 is 0.6
    // away and fails. The test of z rejects a sun behind the camera.
    Show(renderer.Quality == QualityLevel::High && sun.z > 0 && std::abs(sun.x - 0.5f) < 0.5f &&
         std::abs(sun.y - 0.5f) < 0.5f);
}

void SunGlare::Show(bool shown) {
    // Filled `passes` are the record of being shown, so the call in every frame adds passes only
    // when the state changes.
    if (shown == !passes.empty()) {
        return;
    }
    passes.clear();
    if (shown) {
        passes = {std::make_shared<RenderObjectsToTexture>(
                      RenderObjectsToTexture::Settings{.TextureName = "_SunMask",
                                                       .LayerMask = MaskOf(SceneLayer::Sun),
                                                       .Downsample = 6,
                                                       .BackgroundColor = {0, 0, 0, 0}}),
                  std::make_shared<DownsampleBufferFeature>(
                      DownsampleBufferFeature::Settings{.Event = PassPoint::AfterTransparents,
                                                        .Downsample = 4,
                                                        .LayerMask = MaskOf(SceneLayer::Glare),
                                                        .DepthBuffer = false})};
    }
    for (const auto& pass : passes) {
        Renderer::Of(*this).AddPass(pass);
    }
    for (const auto& child : Object().Children()) {
        child->SetActive(shown);
    }
}

} // namespace vellora
