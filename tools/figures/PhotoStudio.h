#pragma once

#include "engine/Application.h"
#include "engine/render/Image.h"
#include "figures/Shot.h"
#include "progression/customization/ItemRecord.h"

namespace vellora {

class SkierAssembler;

/// A patch of snow in the sun on which one skier at a time is dressed, posed and photographed.
class PhotoStudio {
public:
    explicit PhotoStudio(engine::PixelSize size);

    engine::Image Take(const Shot& shot);

private:
    void Dress(SkierAssembler& assembler, const std::string& itemName);
    void Pose(engine::SceneObject& figure, const Shot& shot);

    engine::Application application;
    engine::World& world = application.GetWorld();
    std::vector<ItemRecord> items;
    engine::SceneObject& camera = world.Permanent().CreateChild("Camera");
};

} // namespace vellora
