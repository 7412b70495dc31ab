#include "engine/render/ProjectedShadow.h"

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/cameras/Camera.h"
#include "engine/scene/SceneObject.h"

namespace vellora::engine {
namespace {

constexpr int MaskSide = 192;
constexpr std::uint32_t GridSide = 5;
/// Lengths in metres.
constexpr float LongestThrow = 60.0f;
constexpr float SunDistance = 8.0f;
constexpr float Lift = 0.04f;
constexpr float FigureCenterHeight = 0.6f;

} // namespace

ProjectedShadow::ProjectedShadow(LayerMask groundLayers)
    : groundLayers(groundLayers), mask({MaskSide, MaskSide}),
      silhouette("Silhouette", {.DepthTest = false, .DepthWrite = false}),
      decal("ProjectedShadow", RenderState::Transparent(BlendMode::Multiply)) {
    CastsShadow = false;
    decal.Queue = RenderQueue::Decal + 50;
    decal.State.DepthBias = true;
    decal.SetTexture("_MainTex", mask.ColorTexture());
}

void ProjectedShadow::Collect(const View&, DrawList& draws) {
    draws.push_back({&patch.Buffer(), &decal});
}

void ProjectedShadow::OnEnable() {
    Renderable::OnEnable();
    WhileEnabled(Renderer::Of(*this).Preparing.Subscribe(*this, &ProjectedShadow::Prepare));
}

void ProjectedShadow::Prepare(Graphics& graphics) {
    const Renderer& renderer = Renderer::Of(*this);
    const Camera* camera = renderer.MainCamera();
    const Vector3 center = Center ? Center->GetTransform().Position()
                                  : GetTransform().Position() + GetTransform().Up() * FigureCenterHeight;
    const float distance = camera ? glm::distance(camera->GetTransform().Position(), center) : 0.0f;
    const float opacity = Opacity * InverseLerp(MaxDistance, 0.7f * MaxDistance, distance);
    const View sun(center + renderer.SunDirection() * SunDistance, LookRotation(-renderer.SunDirection()),
                   View::Orthographic(Reach, 1.0f, SunDistance - 2 * Reach, SunDistance + 2 * Reach));
    MeshData grid;
    if (opacity <= 0.0f || !LayPatch(sun, grid)) {
        patch.Set({});
        return;
    }
    patch.Set(std::move(grid));
    decal.SetFloat("_Opacity", opacity);
    DrawSilhouette(graphics, sun);
}

bool ProjectedShadow::LayPatch(const View& sun, MeshData& grid) const {
    for (std::uint32_t index = 0; index < GridSide * GridSide; ++index) {
        const Vector2 uv = Vector2(index % GridSide, index / GridSide) / (GridSide - 1.0f);
        const Ray ray{sun.Position + sun.Rotation * Vector3((uv * 2.0f - 1.0f) * Reach, 0.0f),
                      sun.Rotation * Axis::Forward};
        const auto hit = Raycast(GetWorld(), ray, LongestThrow, groundLayers);
        if (!hit) {
            return false;
        }
        grid.Positions.push_back(hit->Point - ray.Direction * Lift);
        grid.Uvs.push_back(uv);
        if (uv.x < 1.0f && uv.y < 1.0f) {
            const std::uint32_t above = index + GridSide;
            grid.Indices.insert(grid.Indices.end(), {index, above, above + 1, index, above + 1, index + 1});
        }
    }
    return true;
}

void ProjectedShadow::DrawSilhouette(Graphics& graphics, const View& sun) {
    casters.clear();
    for (Renderable* caster : Object().GetAllInChildren<Renderable>()) {
        if (caster->CastsShadow && caster->IsActiveAndEnabled() && sun.Sees(caster->GetBounds())) {
            View coarsest = sun;
            coarsest.LodBias = 0.25f;
            caster->Collect(coarsest, casters);
        }
    }
    std::erase_if(casters, [](const DrawItem& item) { return !item.Surface->State.DepthWrite; });
    graphics.SetTarget(&mask);
    graphics.Clear(Color{0.0f, 0.0f, 0.0f, 0.0f}, false);
    Renderer::Of(*this).DrawNow(sun, casters, &silhouette);
}

} // namespace vellora::engine
