/*
 * Sets up one permanent scene with a camera, a light and a ground, and uses it again for each
 * picture. Take creates a figure, dresses it from the item records, steps the application, poses
 * it, places the camera, reads the screenshot and destroys the figure. The items are set while the
 * figure is being instantiated, and the pose replaces the animation only after the dressing steps
 * have run.
 */
#include "figures/PhotoStudio.h"

#include "engine/animation/Animator.h"
#include "engine/physics/MeshCollider.h"
#include "engine/platform/VirtualPlatform.h"
#include "engine/render/Light.h"
#include "engine/render/StandardMaterials.h"
#include "engine/render/cameras/Camera.h"
#include "engine/render/meshes/MeshBuilder.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "presentation/skier/SkierFigure.h"
#include "presentation/skier/SkierKit.h"
#include "progression/customization/assembly/SkierAssembler.h"

namespace vellora {
namespace {

using namespace engine;

constexpr int FramesToDress = 4;

Folders ScratchFolders() {
    return Folders::Under(std::filesystem::temp_directory_path() / "vellora-figures",
                          Folders::ForCurrentUser("vellora").InstalledData);
}

// Gives the item to each slot whose type it has, as dynamic_cast finds it, and assigns the other
// slots to themselves. An item of none of these kinds leaves all slots as they were.
template <typename... Kinds>
void PutInto(const std::shared_ptr<const ItemDefinition>& item, std::shared_ptr<const Kinds>&... slots) {
    ((slots = dynamic_cast<const Kinds*>(item.get()) ? std::dynamic_pointer_cast<const Kinds>(item) : slots), ...);
}

} // namespace

// Members are initialised in the order of their declaration in the header, so world already refers
// to the application when items looks up the content folder through it.
PhotoStudio::PhotoStudio(PixelSize size)
    : application({std::make_unique<VirtualPlatform>(size, true), ScratchFolders()}),
      items(ItemRecord::ReadAll(world.Use<Folders>().Content())) {
    application.SetDrawsEveryFrame(false);
    RegisterSkierAssets(world, world.Use<Folders>().Content());
    camera.Add<Camera>().FieldOfView = 30.0f;

    SceneObject& sun = world.Permanent().CreateChild("Sun");
    sun.GetTransform().SetRotation(FromEuler({42.0f, 150.0f, 0.0f}));
    sun.Add<Light>();

    SceneObject& snow = world.Permanent().CreateChild("Snow");
    const auto ground = MeshBuilder().Quad({-60, 0, -60}, {-60, 0, 60}, {60, 0, 60}, {60, 0, -60}).Build();
    snow.Add<MeshRenderer>(ground, LitMaterial(Color::Hex(0xF2F4F8)));
    snow.Add<MeshCollider>(ground->Data());
}

Image PhotoStudio::Take(const Shot& shot) {
    SceneObject& figure = world.Permanent().Instantiate("Skier", [&](SceneObject& root) {
        BuildSkierFigure(root);
        root.Get<SkierAssembler>()->SkierType = shot.BodyType;
        for (const std::string& item : shot.Items) {
            Dress(*root.Get<SkierAssembler>(), item);
        }
    });
    for (int frame = 0; frame < FramesToDress; ++frame) {
        application.Step();
    }
    Pose(figure, shot);

    const Quaternion view = FromEuler({shot.Pitch, 180.0f + shot.Yaw, 0.0f});
    // The camera backs away by Distance from the point at Height, against its own view direction,
    // so that point stays in the centre. With Yaw and Pitch at 0 the view is turned half round,
    // and the default height and distance put the camera at Up * 0.95 + Forward * 4.2, looking
    // back at the figure.
    camera.GetTransform().SetPose(Axis::Up * shot.Height - view * Axis::Forward * shot.Distance, view);
    Image picture = application.Screenshot().value();
    figure.DestroyNow();
    return picture;
}

// The name "Suit Bolt" finds the record whose NameKey is "Item: Suit Bolt". The first match
// counts, and the type of the loaded definition picks the slot.
void PhotoStudio::Dress(SkierAssembler& assembler, const std::string& itemName) {
    const auto named = [&](const ItemRecord& item) { return item.NameKey == "Item: " + itemName; };
    const auto item = std::find_if(items.begin(), items.end(), named);
    if (item == items.end()) {
        throw std::invalid_argument("There is no item named " + itemName + ".");
    }
    PutInto(world.Use<Assets>().LoadNow<ItemDefinition>(item->Id).Result(), assembler.Gloves, assembler.Goggles,
            assembler.Head, assembler.Helmet, assembler.Medal, assembler.Ski, assembler.Suit);
}

// A new controller whose single layer holds only the wanted clip takes the place of the old one.
// After Evaluate has moved it to shot.Time, a step of zero seconds runs the application without
// advancing the clip.
void PhotoStudio::Pose(SceneObject& figure, const Shot& shot) {
    Animator& animator = *figure.GetInChildren<Animator>();
    const AnimatorLayer layer{{{shot.Clip, {SkierKit::Of(world)->Clips[shot.Clip]}}}};
    animator.SetController(std::make_shared<AnimatorController>(AnimatorController{layer}));
    animator.Rebind();
    animator.Evaluate(shot.Time);
    application.Step(0.0);
}

} // namespace vellora
