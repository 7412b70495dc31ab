/*
 * Lays a soft shadow of an object and its children on the ground. On each `Preparing` signal,
 * `Prepare` gathers the casters the sun sees, fits a small grid to the ground by casting rays, and
 * draws the casters' silhouette into a mask that the grid multiplies onto the ground. `casters`
 * carries the draws from `CollectCasters` to `DrawSilhouette`, so they must run in that order.
 * `Collect` hands over whatever patch `Prepare` left, which is empty when there is nothing to
 * show.
 */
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
/// Around what the casters can cover of the mask, in its texels: more than its blur reaches.
constexpr float MaskMargin = 2.0f;

bool Overlaps(const Bounds& area, Vector2 min, Vector2 max) {
    return min.x < area.Max.x && max.x > area.Min.x && min.y < area.Max.y && max.y > area.Min.y;
}

} // namespace

ProjectedShadow::ProjectedShadow(LayerMask groundLayers)
    : groundLayers(groundLayers), mask({MaskSide, MaskSide}),
      silhouette("Silhouette", {.DepthTest = false, .DepthWrite = false}),
      decal("ProjectedShadow", RenderState::Transparent(BlendMode::Multiply)) {
    // `CollectCasters` skips what has this off, so the shadow does not cast itself.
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
    // Fades out over the last 30 percent: with a `MaxDistance` of 20 it is full at 14, half at 17
    // and gone at 20.
    const float opacity = Opacity * InverseLerp(MaxDistance, 0.7f * MaxDistance, distance);
    const View sun(center + renderer.SunDirection() * SunDistance, LookRotation(-renderer.SunDirection()),
                   View::Orthographic(Reach, 1.0f, SunDistance - 2 * Reach, SunDistance + 2 * Reach));
    MeshData grid;
    const Bounds cast = opacity > 0.0f ? CollectCasters(sun) : Bounds{};
    if (cast.IsEmpty() || !LayPatch(sun, cast, grid)) {
        // Clears the patch of the time before, which `Collect` would otherwise go on drawing.
        patch.Set({});
        return;
    }
    patch.Set(std::move(grid));
    decal.SetFloat("_Opacity", opacity);
    DrawSilhouette(graphics, sun);
}

Bounds ProjectedShadow::CollectCasters(const View& sun) {
    casters.clear();
    Bounds cast;
    for (Renderable* caster : Object().GetAllInChildren<Renderable>()) {
        const Bounds bounds = caster->GetBounds();
        if (caster->CastsShadow && caster->IsActiveAndEnabled() && sun.Sees(bounds)) {
            // A copy, so the changed bias does not reach the view that draws the mask.
            View coarsest = sun;
            coarsest.LodBias = 0.25f;
            caster->Collect(coarsest, casters);
            cast.Include(bounds.Transformed(sun.WorldToClip));
        }
    }
    // What writes no depth leaves no silhouette.
    std::erase_if(casters, [](const DrawItem& item) { return !item.Surface->State.DepthWrite; });
    if (casters.empty()) {
        return {};
    }
    // From clip space to the mask's texture coordinates.
    const Vector3 margin(MaskMargin / MaskSide, MaskMargin / MaskSide, 0.0f);
    // Clip space runs from -1 to 1 and the mask from 0 to 1, so -0.5 becomes 0.25. The result is
    // widened by the margin and cut to the mask.
    const Bounds area{glm::max(cast.Min * 0.5f + 0.5f - margin, Vector3(0.0f)),
                      glm::min(cast.Max * 0.5f + 0.5f + margin, Vector3(1.0f))};
    return area.Min.x < area.Max.x && area.Min.y < area.Max.y ? area : Bounds{};
}

bool ProjectedShadow::LayPatch(const View& sun, const Bounds& area, MeshData& grid) const {
    for (std::uint32_t index = 0; index < GridSide * GridSide; ++index) {
        // Index 7 is column 2 of row 1, at 0.5, 0.25.
        const Vector2 uv = Vector2(index % GridSide, index / GridSide) / (GridSide - 1.0f);
        // The rays run parallel to the sunlight and start where the mask's own view has that
        // texture coordinate, so each ground point gets the part of the silhouette that falls on
        // it.
        const Ray ray{sun.Position + sun.Rotation * Vector3((uv * 2.0f - 1.0f) * Reach, 0.0f),
                      sun.Rotation * Axis::Forward};
        const auto hit = Raycast(GetWorld(), ray, LongestThrow, groundLayers);
        if (!hit) {
            // One miss, as at the edge of the ground, gives up the whole patch; the caller
            // discards the half-filled grid.
            return false;
        }
        grid.Positions.push_back(hit->Point - ray.Direction * Lift);
        grid.Uvs.push_back(uv);
        // A cell beyond the silhouette's reach would only multiply the ground by 1.
        if (uv.x < 1.0f && uv.y < 1.0f && Overlaps(area, uv, uv + 1.0f / (GridSide - 1.0f))) {
            const std::uint32_t above = index + GridSide;
            // Two triangles for each cell: the first is 0, 5, 6 and 0, 6, 1.
            grid.Indices.insert(grid.Indices.end(), {index, above, above + 1, index, above + 1, index + 1});
        }
    }
    return true;
}

void ProjectedShadow::DrawSilhouette(Graphics& graphics, const View& sun) {
    graphics.SetTarget(&mask);
    graphics.Clear(Color{0.0f, 0.0f, 0.0f, 0.0f}, false);
    Renderer::Of(*this).DrawNow(sun, casters, &silhouette);
}

} // namespace vellora::engine
