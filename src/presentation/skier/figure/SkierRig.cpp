/*
 * Builds the scene objects of a skier under one pivot and adds the components that move them.
 * AddBones comes first, because mounts, foot grounding, ragdoll and close-ups all refer to the
 * bone objects. The ragdoll is gathered in `doll` as balls, with sticks and limbs that refer to
 * them by index, and is handed over whole at the end of AddRagdoll. The builder itself is
 * temporary; what it adds to the scene remains.
 */
#include "presentation/skier/figure/SkierRig.h"

#include "engine/animation/FootGrounder.h"
#include "engine/animation/Limbs.h"
#include "engine/animation/Ragdoll.h"
#include "engine/physics/Collider.h"
#include "presentation/skier/SkierKit.h"
#include "presentation/skier/figure/SkierMenuRotationPoint.h"
#include "progression/customization/assembly/PositionBetween.h"
#include "progression/customization/parts/AttachmentPoints.h"
#include "progression/customization/poses/CustomizationHighlights.h"

namespace vellora {
namespace {

using namespace engine;

constexpr float SkiTipReach = 1.05f;
constexpr float SkiTailReach = 0.75f;

// Looks for a hit only on the stretch between the two points, which must differ to give a
// direction. The probe holds a reference to the world, so the world has to outlive it.
SurfaceProbe ColliderProbe(World& world) {
    return [&world](Vector3 from, Vector3 to) -> std::optional<SurfacePoint> {
        const auto hit = Raycast(world, {from, Normalized(to - from)}, glm::distance(from, to));
        return hit ? std::optional(SurfacePoint{hit->Point, hit->Normal}) : std::nullopt;
    };
}

SceneObject& AddMarker(SceneObject& parent, std::string name, Vector3 position) {
    SceneObject& marker = parent.CreateChild(std::move(name));
    marker.GetTransform().SetLocalPosition(position);
    return marker;
}

class RigBuilder {
public:
    RigBuilder(SceneObject& root, SkierBodyType bodyType)
        : kit(SkierKit::Of(root.GetWorld())), skeleton(kit->BodyOf(bodyType).Widths),
          pivot(root.CreateChild("Rotation Point")) {
        // Body size is a scale on the pivot, so the bones below keep plain local poses that fit
        // the shared clips.
        pivot.GetTransform().SetLocalScale(Vector3(kit->BodyOf(bodyType).Scale));
    }

    void Build() {
        AddBones();
        AddMounts();
        pivot.Add<SkierMenuRotationPoint>();
        auto& animator = pivot.Add<Animator>();
        animator.SetOverrideController(std::make_shared<AnimatorOverrideController>(kit->MenuController));
        pivot.Add<FootGrounder>(Bone(Joint::Hips), std::vector{Leg(BodySide::Right), Leg(BodySide::Left)},
                                ColliderProbe(pivot.GetWorld()));
        AddRagdoll();
        AddCloseUps(animator);
    }

private:
    SceneObject& Bone(Joint joint, BodySide side = BodySide::Right) const {
        return *bones[Skeleton::Index(joint, side)];
    }

    FootGrounder::Leg Leg(BodySide side) const {
        return {Bone(Joint::Thigh, side), Bone(Joint::Shin, side), Bone(Joint::Foot, side),
                Bone(Joint::FootGoal, side)};
    }

    void AddBones() {
        for (int bone = 0; bone < Skeleton::BoneCount; ++bone) {
            const auto parent = Skeleton::ParentOf(bone);
            // Parents have lower numbers, so theirs exists already. The hips and both foot goals
            // have none and hang on the pivot.
            bones[bone] = &(parent ? *bones[*parent] : pivot).CreateChild(Skeleton::NameOf(bone));
            bones[bone]->GetTransform().SetLocalPose(skeleton.Rest()[bone].Position, skeleton.Rest()[bone].Rotation);
        }
        for (const BodySide side : BodySides) {
            // Each helper has the same parent and offset as its driver, so half of the driver's
            // turn puts it midway in the bend.
            for (const auto& [helper, driver] : {std::pair{Joint::Deltoid, Joint::UpperArm},
                                                 {Joint::Elbow, Joint::Forearm},
                                                 {Joint::Seat, Joint::Thigh},
                                                 {Joint::Knee, Joint::Shin}}) {
                Bone(helper, side).Add<HalfwayJoint>(Bone(driver, side));
            }
        }
    }

    void AddMounts() {
        const Vector3 sole(0.0f, -Skeleton::AnkleHeight, 0.0f);
        // The mounts are the bones plus three markers. Objects added later, such as the ski tips
        // and the sockets, are not among them.
        std::vector<SceneObject*> mounts(bones.begin(), bones.end());
        mounts.push_back(&AddMarker(Bone(Joint::Foot, BodySide::Right), "Track.R", sole));
        mounts.push_back(&AddMarker(Bone(Joint::Foot, BodySide::Left), "Track.L", sole));
        mounts.push_back(&pivot.CreateChild("Ground"));
        auto& definition = pivot.Add<AttachmentPointTargetDefinition>();
        for (SceneObject* mount : mounts) {
            definition.Targets.push_back({{mount->Name()}, mount});
        }
    }

    /// Where the marker is, seen from the hips, while the skier is sprawled.
    Vector3 SprawledPosition(const SceneObject& marker) const {
        Vector3 position(0.0f);
        // Climbs from the marker to just below the hips, applying each local pose in turn. The
        // marker has to hang below the hips, or the walk never meets its end.
        for (const SceneObject* link = &marker; link != &Bone(Joint::Hips); link = link->Parent()) {
            const BonePose rest{link->GetTransform().LocalPosition(), link->GetTransform().LocalRotation()};
            // Bake makes one track per bone in bone order, so a bone's index is also its track's.
            // For a marker the search ends at the bone count, and its own local pose is used.
            const auto bone = static_cast<std::size_t>(std::find(bones.begin(), bones.end(), link) - bones.begin());
            position = (bone < bones.size() ? kit->Clips["sprawl"]->Tracks[bone].Sample(0.0f, rest) : rest) * position;
        }
        // The local poses leave out the pivot's scale, so it goes on last.
        return position * pivot.GetTransform().LocalScale();
    }

    int AddBall(SceneObject& marker, float radius) {
        doll.Balls.push_back({marker, radius, SprawledPosition(marker)});
        return static_cast<int>(doll.Balls.size()) - 1;
    }

    /// A ball that hangs on the ball `from` and that `bone` points at.
    int AddLimb(int from, SceneObject& bone, SceneObject& marker, float radius) {
        const int ball = AddBall(marker, radius);
        doll.Sticks.push_back({from, ball});
        doll.Limbs.push_back({bone, ball});
        return ball;
    }

    void AddRagdollLimbs(BodySide side, int hip, int shoulder) {
        // A bone's origin is the joint at its upper end, so the elbow ball sits on the forearm
        // object and the upper arm points at it.
        const int elbow = AddLimb(shoulder, Bone(Joint::UpperArm, side), Bone(Joint::Forearm, side), 0.06f);
        const int hand = AddLimb(elbow, Bone(Joint::Forearm, side), Bone(Joint::Hand, side), 0.07f);
        const int knee = AddLimb(hip, Bone(Joint::Thigh, side), Bone(Joint::Shin, side), 0.08f);
        SceneObject& foot = Bone(Joint::Foot, side);
        const int ankle = AddLimb(knee, Bone(Joint::Shin, side), foot, 0.1f);
        const int tip = AddLimb(ankle, foot, AddMarker(foot, "Tip", {0.0f, -0.1f, SkiTipReach}), 0.04f);
        // The foot already points at the tip, so the tail is a ball without a limb. Sticks to the
        // ankle and the tip hold it, closing a triangle.
        const int tail = AddBall(AddMarker(foot, "Tail", {0.0f, -0.1f, -SkiTailReach}), 0.04f);
        doll.Sticks.insert(doll.Sticks.end(), {{shoulder, hand, 0.5f, 1.1f},
                                               {hip, ankle, 0.65f, 1.08f},
                                               {ankle, tail},
                                               {tip, tail},
                                               {knee, tip, 0.85f, 1.15f}});
    }

    void AddRagdoll() {
        doll.Root = Bone(Joint::Hips);
        const int leftHip = AddBall(Bone(Joint::Thigh, BodySide::Left), 0.13f);
        const int rightHip = AddBall(Bone(Joint::Thigh, BodySide::Right), 0.13f);
        const int leftShoulder = AddBall(Bone(Joint::UpperArm, BodySide::Left), 0.11f);
        const int rightShoulder = AddBall(Bone(Joint::UpperArm, BodySide::Right), 0.11f);
        const int neck = AddBall(Bone(Joint::Neck), 0.12f);
        // The five balls of the trunk have to be added before any other, since these loops join
        // each pair from 0 up to the neck: 10 sticks for the indices 0 to 4.
        for (int first = 0; first <= neck; ++first) {
            for (int second = first + 1; second <= neck; ++second) {
                doll.Sticks.push_back({first, second});
            }
        }
        doll.Trunk = {leftHip, rightHip, neck};
        doll.Limbs.push_back({Bone(Joint::Spine), neck});
        const int head =
            AddLimb(neck, Bone(Joint::Neck), AddMarker(Bone(Joint::Head), "Crown", {0.0f, 0.1f, 0.0f}), 0.13f);
        doll.Sticks.insert(doll.Sticks.end(), {{head, leftHip, 0.95f, 1.02f}, {head, rightHip, 0.95f, 1.02f}});
        AddRagdollLimbs(BodySide::Left, leftHip, leftShoulder);
        AddRagdollLimbs(BodySide::Right, rightHip, rightShoulder);
        pivot.Add<Ragdoll>(std::move(doll), ColliderProbe(pivot.GetWorld()));
    }

    void AddCloseUps(Animator& animator) {
        // Both idle clips give way to the same one, so the step from intro to loop stays within
        // the close-up.
        const auto showing = [this](const char* clip) {
            auto overrides = std::make_shared<AnimatorOverrideController>(kit->MenuController);
            overrides->ApplyOverrides(
                {{kit->Clips["idle_intro"], kit->Clips[clip]}, {kit->Clips["idle_loop"], kit->Clips[clip]}});
            return overrides;
        };
        // Head, suit, gloves, skis: the sockets below follow the same order.
        pivot.Add<CustomizationAnimatorOverideController>(
            animator,
            AreaOverrides{showing("show_head"), showing("show_suit"), showing("show_gloves"), showing("show_skis")});

        // The gloves' socket is set between the two hands, whereas the other three stay at fixed
        // heights on the pivot.
        auto& gloves = pivot.CreateChild("Gloves Socket").Add<PositionBetween>();
        gloves.TransformA = Bone(Joint::Hand, BodySide::Right);
        gloves.TransformB = Bone(Joint::Hand, BodySide::Left);
        pivot.Add<CustomizationCameraTargetReferencer>(std::array<Ref<SceneObject>, 4>{
            AddMarker(pivot, "Head Socket", {0.0f, 1.68f, 0.0f}), AddMarker(pivot, "Suit Socket", {0.0f, 1.0f, 0.0f}),
            gloves.Object(), AddMarker(pivot, "Skis Socket", {0.0f, 0.45f, 0.0f})});
    }

    // Declared before the skeleton because the skeleton's widths are read from it during
    // construction.
    std::shared_ptr<const SkierKit> kit;
    Skeleton skeleton;
    SceneObject& pivot;
    std::array<SceneObject*, Skeleton::BoneCount> bones{};
    RagdollSetup doll;
};

} // namespace

void BuildSkierRig(SceneObject& root, SkierBodyType bodyType) {
    RigBuilder(root, bodyType).Build();
}

} // namespace vellora
