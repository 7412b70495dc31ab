/*
 * Splits a scatter's placements into square ground cells and gives each occupied cell its own
 * distributor, with its own bounds and one mesh.
 */
#include "presentation/scenery/nature/Scatter.h"

#include <map>

namespace vellora {

using namespace engine;

void BuildScatter(SceneObject& parent, const Scatter& scatter) {
    std::map<std::pair<int, int>, std::vector<AutoObjectDistributor::ProceduralData>> cells;
    for (const auto& placement : scatter.Placements) {
        // Flooring keeps cells equal across zero: with a side of 64, x = -10 falls in cell -1, not
        // in cell 0 with x = 10. Height plays no part.
        const glm::ivec3 cell(glm::floor(placement.Position / scatter.CellSide));
        cells[{cell.x, cell.z}].push_back(placement);
    }
    std::size_t turn = 0;
    parent.Instantiate(scatter.Name, [&](SceneObject& group) {
        for (auto& [cell, placements] : cells) {
            auto& distributor = group.Add<AutoObjectDistributor>();
            distributor.ObjectType = AutoObjectDistributor::ObjectDistributerType::PROCEDURAL;
            distributor.Material = scatter.Surface;
            // Cells take the meshes in rotation, so Meshes must not be empty.
            distributor.Meshes = {scatter.Meshes[turn++ % scatter.Meshes.size()]};
            distributor.DistanceMinCount = scatter.ThinFrom;
            distributor.DistanceMaxCount = scatter.ThinTo;
            for (const auto& placement : placements) {
                // Scale.z is left out of the size, as the firs use its sign as a mark.
                distributor.PointsShapeBounds.Include(
                    Bounds::Around(placement.Position, Vector3(std::max(placement.Scale.x, placement.Scale.y))));
            }
            // Moved only after the bounds have read the placements.
            distributor.ProceduralDataList = std::move(placements);
        }
    });
}

} // namespace vellora
