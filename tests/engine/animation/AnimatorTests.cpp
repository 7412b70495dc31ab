/*
 * Drives an animator by hand on a small rig and reads every result from one number, the X of a
 * bone. Each test installs a controller, sets parameters and evaluates some seconds, where 0
 * seconds applies changes without moving time on. Clips are made of known X values, so each
 * expected number shows which states play and with what weight.
 */
#include "engine/animation/Animator.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace vellora::engine {
namespace {

/// Moves the bone "Hand" along X through the given values.
SharedClip Slide(const std::vector<float>& xs, float duration = 0.0f, bool loops = false) {
    BoneTrack track{"Hand"};
    for (const float x : xs) {
        track.Positions.emplace_back(x, 0.0f, 0.0f);
    }
    // The rig has no bone called "Missing", so every clip also shows that a track without an
    // object does no harm.
    return std::make_shared<AnimationClip>(AnimationClip{"slide", duration, loops, {track, {"Missing", {Axis::Up}}}});
}

class AnimatorTest : public testing::Test {
protected:
    void Use(AnimatorController controller) {
        animator.SetController(std::make_shared<AnimatorController>(std::move(controller)));
    }

    float HandAfter(float seconds) {
        animator.Evaluate(seconds);
        return hand.GetTransform().LocalPosition().x;
    }

    // Order matters: the world comes first, and the bone exists before the animator is added to
    // the rig.
    World world;
    SceneObject& rig = world.Permanent().CreateChild("Rig");
    SceneObject& hand = rig.CreateChild("Hand");
    Animator& animator = rig.Add<Animator>();
};

TEST_F(AnimatorTest, ClipsLoopOrHoldTheirLastPose) {
    Use({{{{"Loop", {Slide({0, 4}, 2, true)}}}}});
    // Half a second into the second round, a quarter of the way from 0 to 4.
    EXPECT_FLOAT_EQ(HandAfter(2.5f), 1);
    Use({{{{"Once", {Slide({0, 4}, 2)}}}}});
    EXPECT_FLOAT_EQ(HandAfter(0), 1) << "another controller fades in";
    EXPECT_FLOAT_EQ(HandAfter(2.5f), 4);
}

TEST_F(AnimatorTest, NestedBlendTreesWeighTheirNeighbours) {
    const AnimatorMotion inner{nullptr, "B", {{-1, {Slide({10})}}, {0, {Slide({20})}}, {1, {Slide({60})}}}};
    Use({{{{"Tree", {nullptr, "A", {{0, {Slide({0})}}, {1, inner}}}}}}});
    // Halfway between inner poses 20 and 60 is 40, and half of that against 0 is 20. Parameters
    // beyond the outer thresholds take the nearest child.
    const float cases[][3] = {{-5, 0, 0}, {1, -0.5f, 15}, {0.5f, 0.5f, 20}, {9, 9, 60}, {1, -9, 10}};
    for (const auto& [a, b, expected] : cases) {
        animator.SetFloat("A", a);
        animator.SetFloat("B", b);
        EXPECT_NEAR(HandAfter(0), expected, 1e-4) << a << ' ' << b;
    }
}

TEST_F(AnimatorTest, ATriggerActsOnceAndIsNotKept) {
    Use({{{{"Wait", {Slide({0})}}, {"Go", {Slide({10, 20}, 1)}}},
          {{"Wait", "Go", {{"Start"}}, false, 0}, {"Go", "Wait", {}, true, 0}}}});
    animator.SetTrigger("Start");
    EXPECT_FLOAT_EQ(HandAfter(0), 10);
    // Go has no transition that takes this trigger. Were it kept, it would start Go again after
    // the return to Wait.
    animator.SetTrigger("Start");
    EXPECT_FLOAT_EQ(HandAfter(0.5f), 15);
    EXPECT_FLOAT_EQ(HandAfter(0.5f), 0);
    EXPECT_FLOAT_EQ(HandAfter(0.5f), 0);

    animator.SetTrigger("Start");
    animator.Evaluate(0);
    animator.Rebind();
    EXPECT_FLOAT_EQ(HandAfter(0), 0) << "a rebind cuts without a fade";
}

TEST_F(AnimatorTest, AnAdditiveLayerAddsItsClipsChange) {
    Use({{{{"Base", {Slide({5})}}}},
         {{{{"Rest"}, {"Hit", {Slide({100, 102, 100}, 1)}}}, {{"", "Hit", {{"Hit"}, {"Left", false}}, false, 0}}}}});
    animator.SetTrigger("Hit");
    EXPECT_FLOAT_EQ(HandAfter(0), 5);
    // The layer adds the difference from its clip's first pose: 102 - 100 on top of 5.
    EXPECT_FLOAT_EQ(HandAfter(0.5f), 7);
    animator.SetBool("Left", true);
    animator.SetTrigger("Hit");
    EXPECT_FLOAT_EQ(HandAfter(0.25f), 6) << "the bool bars the restart";
}

TEST_F(AnimatorTest, AReplacedClipFadesInAndCanBeTakenBack) {
    const SharedClip original = Slide({1});
    Use({{{{"Idle", {original}}}}});
    const auto overrides = std::make_shared<AnimatorOverrideController>(animator.Controller());
    animator.SetOverrideController(overrides);
    EXPECT_FLOAT_EQ(HandAfter(0), 1);
    overrides->ApplyOverrides({{original, Slide({9})}});
    // No time has passed, so the fade still shows the old pose; a second later it is over.
    EXPECT_FLOAT_EQ(HandAfter(0), 1);
    EXPECT_FLOAT_EQ(HandAfter(1), 9);
    overrides->ApplyOverrides({{original, original}});
    EXPECT_FLOAT_EQ(HandAfter(1), 1);
}

} // namespace
} // namespace vellora::engine
