/*
 * Steps particle systems and script graphs through a real world and checks what can be seen
 * afterwards. In the graph tests an event raised on the world's EventBus reaches an OnScore unit,
 * whose payload flows through the connected units until a particle system plays. Faulty graphs
 * throw while the machine is added; a fault met during a run goes to the error log.
 */
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/graph/ScriptMachine.h"
#include "engine/scene/World.h"
#include "support/ErrorCapture.h"

#include <gmock/gmock.h>

namespace vellora::engine {
namespace {

using testing::HasSubstr;

TEST(Particles, EmitForTheirDurationWithinTheirLimitAndStandStillOnceSteppedByHand) {
    World world;
    auto& system = world.Permanent().CreateChild("Jet").Add<ParticleSystem>(
        ParticleSettings{.MaxParticles = 40, .Rate = 30.0f, .Duration = 1.0f, .Gravity = 10.0f, .Lifetime = {2, 2}});
    world.AdvanceBy(1.5);
    // 30 a second for 1 s gives 30, and at 1.5 s none has reached its lifetime of 2 s.
    EXPECT_NEAR(static_cast<double>(system.Particles().size()), 30, 1);
    system.Emit({}, 100);
    // 30 alive and 100 more asked for stop at the limit of 40.
    EXPECT_EQ(system.Particles().size(), 40u);

    system.Simulate(1.0f);
    world.AdvanceBy(5.0);
    // The newest particle fell for the 1 s of Simulate: 10 * 1 * 1 / 2 = 5. The world's 5 s did
    // not count, or it would have outlived its 2 s; the next step takes it to 2.1 s.
    EXPECT_NEAR(system.Particles().back().Position.y, -5.0f, 0.1f);
    system.Simulate(1.1f);
    EXPECT_TRUE(system.Particles().empty());
}

struct OnScore final : EventUnit {
    OnScore() : EventUnit("Score") {}
    // The payload has to hold exactly an int, as std::any_cast throws for any other type.
    void AssignArguments(const std::any& payload) override { points = std::any_cast<int>(payload); }

    int points = 0;
    // Reads points when a connected port asks, so the payload has to be stored before the graph
    // runs on.
    ValueOutput<int> Points{*this, "Points", [this] { return points; }};
};

struct GraphTest : testing::Test {
    GraphTest() { library.Add<OnScore>("On Score", "Events"); }

    ScriptMachine& Run(std::string_view text) { return root.Add<ScriptMachine>(ScriptGraph::Parse(text), library); }

    World world;
    SceneObject& root = world.Permanent().CreateChild("Stage");
    UnitLibrary library;
};

TEST_F(GraphTest, AHookRunsItsGraphThroughBranchesAndWaitsWhileItIsEnabled) {
    auto& jet = root.CreateChild("Jet").Add<ParticleSystem>(ParticleSettings{.Rate = 100.0f});
    // Stopped first, so that particles can come from nothing but the Play Particles unit.
    jet.Stop();
    // Less tests 9 < points, so a score of 10 passes and 9 does not.
    auto& machine = Run(R"(
        score = { unit = "On Score" }
        high = { unit = "Less", A = 9, B.from = "score.Points" }
        test = { unit = "If", enter.from = "score.trigger", Condition.from = "high.Result" }
        wait = { unit = "Wait", enter.from = "test.ifTrue", Seconds = 1 }
        play = { unit = "Play Particles", enter.from = "wait.exit", Object = "Jet" })");
    const auto playsAfter = [&](std::string_view hook, int points, double seconds) {
        EventBus::Of(world).Trigger(hook, points);
        world.AdvanceBy(seconds);
        return !jet.Particles().empty();
    };
    EXPECT_FALSE(playsAfter("Score", 9, 2));
    EXPECT_FALSE(playsAfter("Other", 10, 2));
    EXPECT_FALSE(playsAfter("Score", 10, 0.9));
    // The wait begun just before has 0.1 s left. It must not end during the next 2 s either, since
    // no particle may appear while the machine is disabled.
    machine.SetEnabled(false);
    EXPECT_FALSE(playsAfter("Score", 10, 2));
    machine.SetEnabled(true);
    EXPECT_TRUE(playsAfter("Score", 10, 1.2));
}

TEST_F(GraphTest, AFaultyGraphIsRefusedOrReportedWithoutHarmToWhoeverRaisedTheHook) {
    const std::pair<const char*, const char*> faults[] = {
        {R"(a = { unit = "Nothing" })", "unknown unit"},
        {R"(a = { unit = "If", Colour = 1 })", "no port Colour"},
        {R"(a = { unit = "If", Condition = 1 })", "cannot take"},
        {R"(a = { unit = "If", Condition.from = "a.ifTrue" })", "cannot take"},
        {R"(a = { unit = "If", enter.from = "b.exit" })", "does not exist"},
        {R"(a = { unit = "If", Condition = [1, 2] })", "neither"},
    };
    for (const auto& fault : faults) {
        EXPECT_THAT([&] { Run(fault.first); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(fault.second)));
    }

    const test::ErrorCapture errors;
    Run(R"(
        score = { unit = "On Score" }
        play = { unit = "Play Particles", enter.from = "score.trigger", Object = "Missing" })");
    EventBus::Of(world).Trigger("Score", 1);
    EXPECT_THAT(errors.Lines(), testing::ElementsAre(HasSubstr("Missing")));
}

} // namespace
} // namespace vellora::engine
