/*
 * Turns the world's enabled renderables into the pictures of its cameras. A frame publishes the
 * lighting, lets listeners draw into targets of their own, then draws the cameras that have a
 * target and after them those of the screen, which share one scene target that is stretched over
 * the screen at the end. For a camera, the view goes into the globals, the visible draws are
 * gathered and sorted, and passes run between ranges of queues. The gathered list and the globals
 * are shared, so one camera must be finished before the next starts.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Light.h"
#include "engine/render/cameras/Camera.h"
#include "engine/scene/World.h"

#include <climits>
#include <cmath>

namespace vellora::engine {
namespace {

constexpr PropertyId ObjectToWorldId("_ObjectToWorld");
constexpr PropertyId BonesId("_Bones");

/// How a quality level spends its time.
struct Budget {
    float LodBias = 1.0f;
    int Samples = 1;
    bool SmoothEdges = false;
    /// The cameras draw at most this many rows, and their picture is stretched over the screen.
    int MaxHeight = INT_MAX;
};

Budget BudgetOf(QualityLevel level, const Graphics& graphics) {
    if (level == QualityLevel::Low) {
        return {.LodBias = 0.5f, .MaxHeight = graphics.IsSoftware() ? 360 : 1080};
    }
    return graphics.IsSoftware() ? Budget{.SmoothEdges = true, .MaxHeight = 720}
                                 : Budget{.LodBias = 2.0f, .Samples = 4};
}

// Opaque things go near to far, so that the depth test can skip what they hide. From the sky's
// queue on the order is far to near, as blending needs what lies behind to be there already.
bool DrawsBefore(const DrawItem& left, const DrawItem& right) {
    if (left.Surface->Queue != right.Surface->Queue) {
        return left.Surface->Queue < right.Surface->Queue;
    }
    return left.Surface->Queue < RenderQueue::Sky ? left.Distance < right.Distance : left.Distance > right.Distance;
}

// The first limit is inclusive and the second is not, so two versions with equal bounds that meet
// at 50 m neither overlap nor leave a gap. With a `LodBias` of 2, a box 90 m away counts as 45 and
// still gets the near one.
bool IsInDrawnRange(const Renderable& renderable, const Bounds& bounds, const View& view) {
    if (renderable.DrawnFrom <= 0 && std::isinf(renderable.DrawnUpTo)) {
        return true;
    }
    const float distance = bounds.DistanceTo(view.Position) / view.LodBias;
    return distance >= renderable.DrawnFrom && distance < renderable.DrawnUpTo;
}

} // namespace

std::string_view NameOf(QualityLevel level) {
    return level == QualityLevel::Low ? "Low" : "High";
}

Renderer& Renderer::Of(const Component& component) {
    return component.GetWorld().Shared<Renderer>();
}

Renderer::Renderer() {
    Globals.SetColor("_Color", {});
}

// Of several cameras without a target the lowest `Depth` wins, then the one enabled first.
Camera* Renderer::MainCamera() const {
    const auto all = BaseCameras();
    const auto found = std::find_if(all.begin(), all.end(), [](const Camera* camera) { return !camera->Target; });
    return found == all.end() ? nullptr : *found;
}

View Renderer::ViewOf(const Camera& camera) const {
    View view = camera.GetView();
    view.LodBias = camera.LodBias * (graphics ? BudgetOf(Quality, *graphics).LodBias : 1.0f);
    return view;
}

// A light shines along its forward axis, so the way towards it is the reverse. The last light in
// the list counts; without one a fixed direction stands in.
Vector3 Renderer::SunDirection() const {
    return lights.empty() ? Normalized({-0.45f, 0.7f, -0.55f}) : -lights.back()->GetTransform().Forward();
}

void Renderer::DrawFrame(double seconds) {
    if (!graphics) {
        return;
    }
    // A float would grow too coarse to animate by.
    Globals.SetFloat("_Time", static_cast<float>(std::fmod(seconds, 3600.0)));
    graphics->BeginFrame(screenSize);
    PublishLighting();
    Preparing.Raise(*graphics);
    Prepared.Raise(*graphics);
    // Cameras with a target draw first whatever their `Depth`, so a screen camera can show their
    // pictures of this same frame.
    std::vector<Camera*> screenCameras;
    for (Camera* camera : BaseCameras()) {
        if (camera->Target) {
            DrawStack(*camera, *camera->Target);
        } else {
            screenCameras.push_back(camera);
        }
    }
    DrawScreenCameras(screenCameras);
    Overlay.Raise(*graphics);
    graphics->SetTarget(nullptr);
}

void Renderer::Render(Camera& camera) {
    if (graphics && camera.Target) {
        PublishLighting();
        DrawStack(camera, *camera.Target);
        graphics->SetTarget(nullptr);
    }
}

std::shared_ptr<Texture> Renderer::RenderToTexture(Camera& camera) {
    if (!graphics) {
        return std::make_shared<Texture>(camera.Target->Size(), TextureFormat::Rgba8);
    }
    Render(camera);
    // `Render` ends with the screen selected, and the copy is made from the selected target.
    graphics->SetTarget(camera.Target.get());
    auto copy = graphics->CopyTarget({TextureFilter::Trilinear});
    graphics->SetTarget(nullptr);
    return copy;
}

std::optional<Image> Renderer::RenderToImage(Camera& camera) {
    if (!graphics) {
        return std::nullopt;
    }
    Render(camera);
    graphics->SetTarget(camera.Target.get());
    Image image = graphics->ReadPixels();
    graphics->SetTarget(nullptr);
    return image;
}

std::optional<Image> Renderer::ReadScreen() {
    return graphics ? std::optional(graphics->ReadPixels()) : std::nullopt;
}

// Keeps the order of `draws`: nothing is sorted or tested for sight, layer or range here. The view
// stays published afterwards.
void Renderer::DrawNow(const View& view, const DrawList& draws, const Material* replacement) {
    PublishView(view);
    for (const DrawItem& item : draws) {
        Draw(item, replacement ? *replacement : *item.Surface);
    }
}

std::vector<Camera*> Renderer::BaseCameras() const {
    std::vector<Camera*> found;
    std::copy_if(cameras.begin(), cameras.end(), std::back_inserter(found), [](auto* c) { return !c->IsOverlay; });
    std::stable_sort(found.begin(), found.end(), [](auto* left, auto* right) { return left->Depth < right->Depth; });
    return found;
}

// Without a light the values of a default `Light` are used. The alpha of the fog colour tells
// shaders whether there is fog: 1 or 0.
void Renderer::PublishLighting() {
    const Light defaults;
    const Light& sun = lights.empty() ? defaults : *lights.back();
    Globals.SetVector("_SunDirection", SunDirection());
    Globals.SetColor("_SunColor", sun.Tint);
    Globals.SetFloat("_ShadowStrength", sun.ShadowStrength);
    Globals.SetColor("_AmbientLight", AmbientLight);
    Globals.SetColor("_FogColor", DistanceFog.Tint.WithAlpha(DistanceFog.Enabled ? 1.0f : 0.0f));
    Globals.SetVector("_FogRange", Vector2(DistanceFog.Start, DistanceFog.End));
}

void Renderer::PublishView(const View& view) {
    Globals.SetMatrix("_WorldToClip", view.WorldToClip);
    Globals.SetVector("_CameraPosition", view.Position);
    Globals.SetVector("_CameraRight", view.Rotation * Axis::Right);
    Globals.SetVector("_CameraUp", view.Rotation * Axis::Up);
    Globals.SetFloat("_LodBias", view.LodBias);
}

void Renderer::DrawScreenCameras(const std::vector<Camera*>& screenCameras) {
    if (screenCameras.empty()) {
        graphics->SetTarget(nullptr);
        graphics->Clear(Color{0.0f, 0.0f, 0.0f}, false);
        return;
    }
    const Budget budget = BudgetOf(Quality, *graphics);
    // A screen of 1920 by 1080 with a limit of 360 rows gives 1920 * 360 / 1080 = 640 columns. The
    // lower limits of 1 keep a window without area from dividing by zero or asking for an empty
    // target.
    const int height = std::clamp(screenSize.Height, 1, budget.MaxHeight);
    const PixelSize size{std::max(screenSize.Width * height / std::max(screenSize.Height, 1), 1), height};
    if (!sceneTarget || sceneTarget->Size() != size || sceneTarget->Samples() != budget.Samples) {
        const TargetFormat format{budget.Samples > 1 ? TextureFormat::Rgba8 : graphics->ScreenFormat()};
        sceneTarget = std::make_unique<RenderTarget>(size, budget.Samples, Sampling{}, format);
    }
    for (Camera* camera : screenCameras) {
        DrawStack(*camera, *sceneTarget);
    }
    // The scene target is still selected and the last base camera's view published, so the lines
    // belong to that picture.
    Lines.Draw(*graphics);
    graphics->SetTarget(nullptr);
    graphics->Blit(sceneTarget->ColorTexture(),
                   Material(budget.SmoothEdges ? "SmoothEdges" : "Copy", RenderState::Overlay(BlendMode::Opaque)));
}

void Renderer::DrawStack(Camera& camera, const RenderTarget& target) {
    DrawCamera(camera, target);
    for (const Ref<Camera>& overlay : camera.OverlayStack) {
        if (overlay && overlay->IsActiveAndEnabled()) {
            DrawCamera(*overlay, target);
        }
    }
    // The overlays have published their own views, so what draws next gets the base camera's
    // again.
    PublishView(camera.GetView());
}

void Renderer::DrawCamera(const Camera& camera, const RenderTarget& target) {
    const View view = ViewOf(camera);
    PublishView(view);
    Globals.SetVector("_TargetSize", Vector2(target.Size().Width, target.Size().Height));
    Gather(view);
    graphics->SetTarget(&target);
    // An overlay keeps the picture beneath it even when its `Clear` asks for a colour; only the
    // depth is cleared then.
    const bool fills = camera.Clear == ClearMode::SolidColor && !camera.IsOverlay;
    graphics->Clear(fills ? std::optional(camera.Background) : std::nullopt, true);
    if (camera.IsOverlay) {
        DrawGathered(AllLayers, INT_MIN, INT_MAX);
    } else {
        DrawWithPasses(target);
    }
}

void Renderer::DrawWithPasses(const RenderTarget& target) {
    std::erase_if(passes, [](const auto& pass) { return pass.expired(); });
    // Building a shared pointer from an expired weak one throws, so the expired are removed first.
    // Holding them here keeps the passes alive up to their clean-up.
    const std::vector<std::shared_ptr<RenderPass>> live(passes.begin(), passes.end());
    LayerMask ownLayers = AllLayers;
    for (const auto& pass : live) {
        ownLayers &= ~pass->Layers();
    }
    const PassContext context{*graphics, Globals, target,
                              [this](LayerMask layers) { DrawGathered(layers, INT_MIN, INT_MAX); }};
    int firstQueue = INT_MIN;
    // Each step draws the queues from the last end up to its own, then runs its passes. The first
    // range is empty, so `BeforeOpaques` comes before the camera's own draws; a queue of Sky + 50
    // falls into the third step, before `AfterSkybox`.
    for (const auto& [endQueue, point] : {std::pair{INT_MIN, PassPoint::BeforeOpaques},
                                          {RenderQueue::Sky, PassPoint::AfterOpaques},
                                          {RenderQueue::Sky + 100, PassPoint::AfterSkybox},
                                          {INT_MAX, PassPoint::AfterTransparents}}) {
        DrawGathered(ownLayers, firstQueue, endQueue);
        firstQueue = endQueue;
        for (const auto& pass : live) {
            if (pass->Point() == point) {
                pass->Execute(context);
                graphics->SetTarget(&target);
            }
        }
    }
    for (const auto& pass : live) {
        pass->CleanUp(Globals);
    }
}

void Renderer::Gather(const View& view) {
    gathered.clear();
    for (Renderable* renderable : renderables) {
        const int layer = renderable->Object().Layer();
        // Bounds are worked out only for layers that the view includes; the others get empty ones,
        // which `Sees` rejects.
        const Bounds bounds = view.Layers & MaskOf(layer) ? renderable->GetBounds() : Bounds{};
        if (!view.Sees(bounds) || !IsInDrawnRange(*renderable, bounds, view)) {
            continue;
        }
        std::size_t index = gathered.size();
        renderable->Collect(view, gathered);
        for (; index < gathered.size(); ++index) {
            gathered[index].Layer = layer;
            gathered[index].Distance = glm::distance(view.Position, bounds.Center());
        }
    }
    // Stable, so that equal draws do not change places from frame to frame and flicker.
    std::stable_sort(gathered.begin(), gathered.end(), DrawsBefore);
}

void Renderer::DrawGathered(LayerMask layers, int firstQueue, int endQueue) {
    for (const DrawItem& item : gathered) {
        if (item.Surface->Queue >= firstQueue && item.Surface->Queue < endQueue && layers & MaskOf(item.Layer)) {
            Draw(item, *item.Surface);
        }
    }
}

void Renderer::Draw(const DrawItem& item, const Material& material) {
    Globals.SetMatrix(ObjectToWorldId, item.ObjectToWorld);
    if (!item.Bones.empty()) {
        Globals.SetVectors(BonesId, item.Bones);
    }
    graphics->Draw(*item.Vertices, material, item.Options);
}

} // namespace vellora::engine
