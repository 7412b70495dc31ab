/*
 * Advances a world by hand and checks the order of component callbacks, destruction from within
 * them, scene loading, fixed steps, transforms and trigger volumes. A witness component writes its
 * callbacks to a journal owned by the fixture, and the tests compare or count the entries. A hook
 * on the witness lets a test act in the middle of a callback, and captured errors show what was
 * logged.
 */
#include "engine/scene/TriggerVolume.h"
#include "engine/scene/World.h"
#include "support/ErrorCapture.h"

#include <gmock/gmock.h>

namespace vellora::engine {
namespace {

using testing::ElementsAre;
using Journal = std::vector<std::string>;

/// Writes each callback down as "name.callback", and does what `Hook` says during it.
class Witness : public Component {
public:
    // Keeps a reference to the journal, which therefore has to outlive the witness.
    Witness(Journal& sharedJournal, std::string ownName) : journal(sharedJournal), name(std::move(ownName)) {}

    std::function<void(std::string_view)> Hook;

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFixedStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnAfterFrame() override { Note("after"); }
    void OnEndOfFrame() override { Note("end"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    void Note(const std::string& callback) {
        // The hook runs before the entry is written. One that throws leaves no entry, and one that
        // destroys objects puts their entries ahead of this one.
        if (Hook) {
            Hook(callback);
        }
        journal.push_back(name + '.' + callback);
    }

    Journal& journal;
    std::string name;
};

class SceneTest : public testing::Test {
protected:
    // Builds A with a child B, each with a witness. The wire function runs while the pair is being
    // built, before either witness is enabled, so hooks and switches set there apply from the
    // start.
    SceneObject& BuildPair(const std::function<void(Witness&, Witness&)>& wire = [](Witness&, Witness&) {}) {
        return world.Permanent().Instantiate("A", [&](SceneObject& root) {
            auto& a = root.Add<Witness>(journal, "a");
            wire(a, root.CreateChild("B").Add<Witness>(journal, "b"));
        });
    }

    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
    }

    // Declared ahead of the world and so destroyed after it, since witnesses still in the world
    // refer to the journal.
    Journal journal;
    test::ErrorCapture errors;
    World world;
};

TEST_F(SceneTest, CallbacksArriveInOrder) {
    const Ref root = BuildPair();
    // The request is deferred: the pair still starts and runs its step, frame and after-frame
    // callbacks. It is gone before the end of the frame, so no end entry appears.
    root->Destroy();
    world.Advance();

    EXPECT_THAT(journal, ElementsAre("a.create", "b.create", "a.enable", "b.enable", "a.start", "b.start", "a.step",
                                     "b.step", "a.frame", "b.frame", "a.after", "b.after", "a.disable", "b.disable",
                                     "a.destroy", "b.destroy"));
    EXPECT_FALSE(root);
    // The reference notices that its object is gone: it tests as false, and using it throws
    // instead of reaching a dead object.
    EXPECT_THROW(root->Name(), std::logic_error);
}

TEST_F(SceneTest, ActiveAndEnabledAreSeparateSwitches) {
    SceneObject& root = BuildPair([](Witness&, Witness& b) { b.SetEnabled(false); });
    auto& b = *root.Find("B")->Get<Witness>();
    root.SetActive(false);
    // Enabling B under an inactive parent calls nothing yet. Its enable callback comes only when
    // the parent is active again.
    b.SetEnabled(true);
    // An inactive pair takes no part in the frame, so not even a start entry is written.
    world.Advance();
    root.SetActive(true);

    EXPECT_THAT(journal, ElementsAre("a.create", "b.create", "a.enable", "a.disable", "a.enable", "b.enable"));
}

TEST_F(SceneTest, AnObjectMayDestroyItselfFromAnyCallback) {
    for (const char* fatal : {"create", "enable", "start", "step", "frame", "after", "end", "disable", "destroy"}) {
        SCOPED_TRACE(fatal);
        journal.clear();
        const Ref root = BuildPair([fatal](Witness&, Witness& b) {
            // B's hook destroys its parent, and thereby B itself, while B's own callback is still
            // running.
            b.Hook = [fatal, &top = *b.Object().Parent()](std::string_view callback) {
                if (callback == fatal) {
                    top.DestroyNow();
                }
            };
        });
        world.Advance();
        // With disable and destroy as the fatal callback, an ordinary frame does not trigger the
        // hook and the pair is still there. Destroying B from outside sets it off.
        if (root) {
            root->Find("B")->DestroyNow();
        }
        world.Advance();

        EXPECT_FALSE(root);
        EXPECT_EQ(Count("a.destroy"), 1);
        EXPECT_EQ(Count("b.destroy"), 1);
        // However early the pair went, each enable must be matched by one disable, or by none if B
        // was never enabled.
        EXPECT_EQ(Count("b.enable"), Count("b.disable"));
    }
    EXPECT_THAT(errors.Lines(), ElementsAre());
}

TEST_F(SceneTest, AnEscapedErrorIsLoggedAndTheFrameGoesOn) {
    BuildPair([](Witness& a, Witness&) {
        a.Hook = [](std::string_view callback) {
            if (callback == "frame") {
                throw std::runtime_error("boom");
            }
        };
    });
    world.Advance();

    EXPECT_THAT(errors.Lines(), ElementsAre("Exception in Permanent/A: boom"));
    // The error cuts short A's callback only; B still gets its turn in the same frame.
    EXPECT_EQ(Count("b.frame"), 1);
}

TEST_F(SceneTest, SubscriptionsEndWithTheirSpan) {
    Event<> event;
    std::string calls;
    auto& witness = *BuildPair().Get<Witness>();
    witness.WhileEnabled(event.Subscribe([&] { calls += 'e'; }));
    witness.WhileAlive(event.Subscribe([&] { calls += 'a'; }));

    event.Raise();
    witness.SetEnabled(false);
    event.Raise();
    witness.DestroyNow();
    event.Raise();

    // The first raise reaches both, the second only the one that lasts as long as the component,
    // and the third neither.
    EXPECT_EQ(calls, "eaa");
}

TEST_F(SceneTest, AnUnloadPrecedesALaterLoadAndFailuresGiveNull) {
    world.Scenes().Register("Track", [&](SceneObject& root) { root.Add<Witness>(journal, "t"); });
    world.Scenes().Register("Broken", [&](SceneObject& root) {
        root.Add<Witness>(journal, "never");
        throw std::runtime_error("bad file");
    });
    const auto first = world.Scenes().Load("Track");
    // Loading waits for the world to advance, so the result is not there yet.
    EXPECT_FALSE(first.IsDone());
    world.Advance();

    world.Scenes().Unload(first.Result());
    const auto second = world.Scenes().Load("Track");
    const auto broken = world.Scenes().Load("Broken");
    const auto unknown = world.Scenes().Load("Nowhere");
    journal.clear();
    world.AdvanceBy(0.1);

    // The old scene is fully taken down before its successor is created, in the order of the
    // requests.
    EXPECT_THAT(Journal(journal.begin(), journal.begin() + 3), ElementsAre("t.disable", "t.destroy", "t.create"));
    EXPECT_TRUE(!first.Result() && second.Result() && !broken.Result() && !unknown.Result());
    EXPECT_EQ(errors.Lines().size(), 2u);
    // The permanent root and the second Track remain. The half-built Broken scene leaves no root
    // behind.
    EXPECT_EQ(world.Roots().size(), 2u);
}

TEST_F(SceneTest, FixedStepsFollowRealTimeWithoutJitter) {
    BuildPair();
    const auto stepsIn = [&](double seconds) {
        journal.clear();
        world.Advance(seconds);
        return Count("a.step");
    };
    for (int frame = 0; frame < 600; ++frame) {
        // Frames of about 14.7 and 18.7 ms take turns around a step of 1/60 s, or 16.7 ms. Each
        // must still get exactly one step, where plainly adding up the time would now and then
        // give none or two.
        ASSERT_EQ(stepsIn(1.0 / 59.94 + (frame % 2 ? 0.002 : -0.002)), 1) << frame;
    }
    for (const int rate : {20, 55, 144}) {
        int steps = 0;
        for (int frame = 0; frame < rate * 10; ++frame) {
            steps += stepsIn(1.0 / rate);
        }
        // Ten seconds hold 600 steps at any frame rate, give or take one at the ends.
        EXPECT_NEAR(steps, 600, 1) << rate;
    }
    // A stall of 30 seconds would be 1800 steps; the cap of 15 keeps the world from trying to
    // catch up.
    EXPECT_EQ(stepsIn(30.0), 15);
    world.SetTimeScale(0.0f);
    EXPECT_EQ(stepsIn(0.1), 0);
}

TEST_F(SceneTest, TransformsFollowTheirParentsInALeftHandedWorld) {
    SceneObject& root = BuildPair();
    Transform& child = root.Find("B")->GetTransform();
    child.SetLocalPosition({0, 0, 2});
    EXPECT_EQ(child.Position(), Vector3(0, 0, 2));

    root.GetTransform().SetPose({10, 0, 0}, FromEuler({0, 90, 0}));
    // A quarter turn about the up axis carries forward onto +x in a left-handed world, so the
    // child 2 ahead of its parent lands at 10 + 2.
    EXPECT_LT(glm::distance(child.Position(), Vector3(12, 0, 0)), 1e-5f);

    // Sets the rotation in world space under a parent that is already turned, so the parent's
    // share has to be taken out.
    child.SetRotation(FromEuler({20, -130, 45}));
    EXPECT_LT(glm::distance(ToEuler(LookRotation(child.Forward(), child.Up())), Vector3(20, -130, 45)), 1e-2f);
}

TEST_F(SceneTest, AVolumeReportsAProbeOnceEachWay) {
    auto& volume = world.Permanent().CreateChild("Zone").Add<TriggerVolume>(Vector3(4.0f));
    volume.Entered.Subscribe([&](SceneObject& probe) { journal.push_back("in " + probe.Name()); }).Detach();
    volume.Left.Subscribe([&](SceneObject& probe) { journal.push_back("out " + probe.Name()); }).Detach();
    auto& probe = world.Permanent().CreateChild("P").Add<TriggerProbe>();
    // Ten positions from -5 to 4, with several inside the volume in a row. Staying inside must not
    // report the probe again.
    for (float z = -5.0f; z < 5.0f; ++z) {
        probe.GetTransform().SetPosition({0, 0, z});
        world.Advance();
    }

    EXPECT_THAT(journal, ElementsAre("in P", "out P"));
}

} // namespace
} // namespace vellora::engine
