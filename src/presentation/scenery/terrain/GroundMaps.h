#pragma once

#include "engine/render/gpu/PropertyBlock.h"
#include "engine/render/meshes/Mesh.h"
#include "presentation/scenery/terrain/Landscape.h"
#include "presentation/scenery/terrain/Stencil.h"

namespace vellora {

/// The metres from the centre line that the piste's map covers.
inline constexpr float PisteMapReach = 64;

/// The light on the ground, worked out once: a coarse map of the whole valley and a fine one that runs along the
/// piste. Shading from maps lets the terrain's triangles come and go unseen, and makes every still shadow free.
class GroundMaps {
public:
    /// The landscape must outlive this.
    explicit GroundMaps(const Landscape& landscape);

    /// These three are coarse but quick.
    engine::Vector3 NormalAt(engine::Vector2 place) const;
    /// 0 in the shadow of a mountain, 1 in the sun.
    float SunlightAt(engine::Vector2 place) const { return sunlight.Sample(ValleyTexel(place)); }
    float ForestAt(engine::Vector2 place) const { return forest.Sample(ValleyTexel(place) / 2.0f); }

    /// The shadow of a mesh that `toWorld` stands near `foot`, a point on the ground.
    void CastShadow(const engine::MeshData& mesh, engine::Vector3 foot,
                    const engine::Matrix4& toWorld = engine::Matrix4(1), float strength = 1);
    /// Darkens the snow around the foot of something, which hides the sky from it.
    void Occlude(engine::Vector3 foot, float radius);

    /// Paints both maps and sets what Ground.glsl needs of them. It lets go of the fields as they are used, so the maps
    /// are of no further use.
    void Publish(engine::PropertyBlock& properties) &&;

private:
    engine::Vector2 ValleyTexel(engine::Vector2 place) const;
    engine::Vector2 PisteTexel(float offset, float distance) const;
    /// The offset and the distance.
    engine::Vector2 PlaceOfTexel(engine::Vector2 texel) const;
    engine::Vector2 PlaceOnMap(engine::Vector2 coursePlace) const;

    Field<float> TraceSunlight() const;
    float Brightness(engine::Vector3 normal) const;
    engine::Vector4 ValleyChannels(int x, int y) const;
    Field<engine::Vector4> SurveyPiste() const;
    Stencil SprayDye() const;
    engine::Image PaintPiste(const engine::Image& valley) const;

    const Landscape& landscape;
    /// The metres of a texel of the piste's map, across and along.
    engine::Vector2 pisteTexelSize;
    Field<float> heights;
    Field<float> sunlight;
    Field<float> forest;
    Stencil valleyShadows;
    Stencil pisteShadows;
    Stencil pisteOcclusion;
};

} // namespace vellora
