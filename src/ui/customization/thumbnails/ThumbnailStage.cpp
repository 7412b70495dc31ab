#include "ui/customization/thumbnails/ThumbnailStage.h"

#include "engine/physics/MeshCollider.h"
#include "engine/render/Light.h"
#include "engine/render/StandardMaterials.h"
#include "engine/render/cameras/Camera.h"
#include "engine/render/meshes/MeshBuilder.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/scene/World.h"
#include "presentation/SceneLayers.h"
#include "ui/customization/thumbnails/ThumbnailGenerator.h"
#include "ui/customization/thumbnails/ThumbnailTrailHelper.h"

#include <cmath>

namespace vellora {

using engine::SceneObject;
using engine::Vector3;

namespace {

/// Below every mountain, so that a trail's rays find no snow but the stage's.
const Vector3 StagePosition(0.0f, -500.0f, 0.0f);

/// A trail is laid in world space at its true size, so the camera is set up for it: it looks down on the origin, where
/// the picture is this many metres wide. Every other item is turned and scaled to suit that view.
constexpr float PictureMetres = 2.1f;
const Vector3 ViewAngles(38.0f, 142.0f, 0.0f);
/// In widths of the picture.
constexpr float CameraDistance = 2.5f;

/// How an item is held up to the camera.
struct ItemPose {
    /// The point of the model that lies in the middle of the picture.
    Vector3 Center{0.0f};
    /// The metres of the model that span the picture.
    float Span = 1.0f;
    /// Degrees; at zero the camera sees the model from behind.
    float Turn = 0.0f;
    /// Degrees by which its top then leans towards the camera, and to the left.
    float Tilt = 0.0f;
    float Roll = 0.0f;
};

const ItemPose HelmetPose{{0.0f, 0.115f, 0.01f}, 0.38f, 228.0f, 12.0f};
const ItemPose GogglesPose{{0.0f, 0.095f, 0.03f}, 0.29f, 205.0f, 16.0f};
const ItemPose HeadPose{{0.0f, 0.08f, 0.0f}, 0.40f, 205.0f, 4.0f};
const ItemPose SuitPose{{0.0f, 1.0f, 0.0f}, 1.5f, 195.0f};
/// These two are centred and scaled item by item.
const ItemPose GlovesPose{.Turn = 60.0f, .Roll = 155.0f};
const ItemPose MedalPose{.Turn = 190.0f};

/// Gives the mount, which is in the model's own space.
SceneObject& AddMount(SceneObject& frame, std::string name, const ItemPose& pose) {
    namespace Axis = engine::Axis;
    const engine::Quaternion rotation = engine::AngleAxis(pose.Roll, Axis::Forward) *
                                        engine::AngleAxis(-pose.Tilt, Axis::Right) *
                                        engine::AngleAxis(pose.Turn, Axis::Up);
    SceneObject& mount = frame.CreateChild(std::move(name));
    mount.GetTransform().SetLocalPose(rotation * -pose.Center / pose.Span, rotation);
    mount.GetTransform().SetLocalScale(Vector3(1.0f / pose.Span));
    return mount;
}

SceneObject& AddMeshMount(SceneObject& frame, std::string name, const ItemPose& pose) {
    SceneObject& mount = AddMount(frame, std::move(name), pose);
    mount.Add<ThumbnailMesh>(mount.Add<engine::MeshRenderer>());
    return mount;
}

SceneObject& Fitted(SceneObject& mount) {
    mount.Add<ThumbnailFit>(0.8f);
    return mount;
}

/// The pair stands crossed, and broader than life so that its design can be made out.
void AddSkiMounts(SceneObject& frame, AttachmentPointTargetDefinition& mounts) {
    constexpr float Broadening = 2.2f;
    SceneObject& tips = frame.CreateChild("Ski Tips");
    tips.GetTransform().SetLocalPosition({0.0f, 0.47f, 0.0f});
    SceneObject& pair = frame.CreateChild("Skis");
    pair.Add<AlignmentPoint>(tips, pair);
    for (const auto& [label, side] : {std::pair{"Foot.R", 1.0f}, {"Foot.L", -1.0f}}) {
        const ItemPose pose{{0.0f, -0.15f + 0.03f * side, 0.2f}, 1.95f, 0.0f, 84.0f, 30.0f * side};
        SceneObject& mount = AddMount(pair, label, pose);
        mount.GetTransform().SetLocalScale(mount.GetTransform().LocalScale() * Vector3(Broadening, 1.0f, 1.0f));
        mounts.Targets.push_back({{label}, mount});
    }
}

void AddAttachmentPoints(SceneObject& root, SceneObject& frame) {
    auto& mounts = root.Add<AttachmentPointTargetDefinition>();
    mounts.Targets.push_back({{"Head"}, AddMount(frame, "Helmet", HelmetPose)});
    AddSkiMounts(frame, mounts);

    SceneObject& goggles = AddMount(frame, "Goggles", GogglesPose);
    auto& closer = goggles.Add<AttachmentPointTargetDefinition>();
    closer.Targets.push_back({{"Head"}, goggles});
    goggles.Add<AttachmentPointOverride>(InventoryItemType::Goggles, closer);
}

/// Snow in the shade, on which white spray shows. It fills the picture.
void AddSnowPatch(SceneObject& mount) {
    constexpr float Reach = 4.0f;
    const auto patch = engine::MeshBuilder()
                           .Quad({-Reach, 0, -Reach}, {-Reach, 0, Reach}, {Reach, 0, Reach}, {Reach, 0, -Reach})
                           .Build();
    mount.CreateChild("Snow").Add<engine::MeshRenderer>(patch, engine::UnlitMaterial(engine::Color::Hex(0x86ABE0)));
    SceneObject& ground = mount.CreateChild("Ground");
    ground.SetLayer(SceneLayer::Ground);
    ground.Add<engine::MeshCollider>(patch->Data());
}

SceneObject& AddTrailMount(SceneObject& root) {
    SceneObject& mount = root.CreateChild("Trail");
    mount.SetActive(false);
    AddSnowPatch(mount);
    auto& helper = mount.Add<ThumbnailTrailHelper>();
    helper.velocity = 2.4f;
    helper.lean = 0.5f;
    helper.randomSeed = 7;
    helper.iterations = 24;
    helper.simulationTime = 0.018f;
    return mount;
}

/// With a light of its own, so that a picture is the same whichever way the sun stands.
engine::Camera& AddStageCamera(SceneObject& frame) {
    SceneObject& object = frame.CreateChild("Camera");
    object.SetActive(false);
    object.GetTransform().SetLocalPosition({0.0f, 0.0f, -CameraDistance});
    auto& camera = object.Add<engine::Camera>();
    camera.FieldOfView = 2.0f * engine::Degrees(std::atan(0.5f / CameraDistance));
    camera.NearPlane = PictureMetres;
    camera.FarPlane = 2.0f * CameraDistance * PictureMetres;
    camera.CullingMask = engine::MaskOf(SceneLayer::Thumbnail);
    camera.Background = engine::Color{0.0f, 0.0f, 0.0f, 0.0f};

    SceneObject& light = object.CreateChild("Light");
    light.GetTransform().SetLocalRotation(engine::LookRotation({0.5f, -0.6f, 0.65f}));
    light.Add<engine::Light>();
    return camera;
}

} // namespace

void BuildThumbnailStage(SceneObject& root) {
    root.SetLayer(SceneLayer::Thumbnail);
    root.GetTransform().SetLocalPosition(StagePosition);
    // In here the picture runs from -0.5 to 0.5 in x and y.
    SceneObject& frame = root.CreateChild("Frame");
    frame.GetTransform().SetLocalRotation(engine::FromEuler(ViewAngles));
    frame.GetTransform().SetLocalScale(Vector3(PictureMetres));

    AddAttachmentPoints(root, frame);
    using enum InventoryItemType;
    ThumbnailMountPoints mounts{{Suit, AddMeshMount(frame, "Suit", SuitPose)},
                                {Gloves, Fitted(AddMeshMount(frame, "Gloves", GlovesPose))},
                                {Head, AddMount(frame, "Head", HeadPose)},
                                {Medal, Fitted(AddMount(frame, "Medal", MedalPose))},
                                {Trail, AddTrailMount(root)}};
    auto& generator = root.Add<ThumbnailGenerator>(AddStageCamera(frame), std::move(mounts));
    root.GetWorld().Provide<IThumbnailGenerator>(generator);
}

} // namespace vellora
