#include "engine/render/meshes/MeshRenderer.h"

#include "engine/scene/Transform.h"

#include <glm/matrix.hpp>

namespace vellora::engine {

MeshRenderer& MeshRenderer::AddLod(float fromDistance, std::shared_ptr<const Mesh> coarser) {
    lods.push_back({fromDistance, std::move(coarser)});
    return *this;
}

Bounds MeshRenderer::GetBounds() const {
    return mesh ? mesh->GetBounds().Transformed(GetTransform().LocalToWorld()) : Bounds{};
}

void MeshRenderer::Collect(const View& view, DrawList& draws) {
    const Matrix4& toWorld = GetTransform().LocalToWorld();
    AddDraws(view, {.Options = {.Mirrored = glm::determinant(glm::mat3(toWorld)) < 0.0f}, .ObjectToWorld = toWorld},
             draws);
}

void MeshRenderer::AddDraws(const View& view, DrawItem item, DrawList& draws) const {
    const Mesh* shape = MeshFor(view);
    item.Options.Properties = &Properties;
    for (std::size_t index = 0; shape && index < Materials.size(); ++index) {
        item.Vertices = &shape->Buffer();
        item.Surface = Materials[index].get();
        item.Options.First = shape->Submesh(index).First;
        item.Options.Count = shape->Submesh(index).Count;
        if (item.Surface) {
            draws.push_back(item);
        }
    }
}

const Mesh* MeshRenderer::MeshFor(const View& view) const {
    const Mesh* shape = mesh.get();
    const float distance = lods.empty() ? 0.0f : GetBounds().DistanceTo(view.Position);
    for (const Lod& lod : lods) {
        if (distance >= lod.FromDistance * view.LodBias) {
            shape = lod.Shape.get();
        }
    }
    return shape;
}

} // namespace vellora::engine
