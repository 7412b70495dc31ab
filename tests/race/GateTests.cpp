/*
 * Places four gates on a loaded track and checks that they match the simulation's records, which
 * pillars they show and how their flags react to hits. The gates are made before the race is
 * restarted, because the race gathers them for its own list. Hits are raised as events on the
 * host, just as the simulation would report them, and World is then advanced so that the poles can
 * swing.
 */
#include "engine/render/meshes/MeshBuilder.h"
#include "framework/tracks/DMathUtil.h"
#include "race/RaceRig.h"
#include "race/gates/GameRaceWorld.h"
#include "race/gates/Gate.h"

#include <gmock/gmock.h>

namespace vellora {
namespace {

using namespace engine;
using testing::ElementsAre;

/// The track's first four gates, made last to first and with their sides exchanged.
struct GateTest : testing::Test, test::RaceRig {
    GateTest() {
        Load();
        const auto& records = *Host->GetParameters().FlagPairs;
        for (int index = 3; index >= 0; --index) {
            const FlagPairBase& record = records.at(static_cast<std::size_t>(index));
            // Each gate goes to the front, so Gates ends up in track order although the last was
            // made first. The right record is passed as the first flag, so neither the order of
            // creation nor that of the arguments can be what makes the tests pass.
            Gates.insert(Gates.begin(),
                         &Scene.CreateChild("Gate").Add<Gate>(MakeFlag(record.Right), MakeFlag(record.Left)));
        }
        Flow->RestartRace(HostGameManager::RestartMode::ShowIntro);
        Start();
    }

    GateFlag MakeFlag(const DVector3& position) {
        SceneObject& pole = Scene.CreateChild("Pole");
        pole.GetTransform().SetPosition(DMathUtil::GetVector3(position));
        SceneObject& cloth = pole.CreateChild("Cloth");
        auto& upper = cloth.Add<RigidBody>();
        // Only the cloth swings, on a spring hinge with its centre of mass above it; the pole
        // below has a body of its own and stays planted.
        upper.Hinge = RigidBody::SpringHinge();
        upper.CenterOfMass = Axis::Up;
        return {cloth.Add<MeshRenderer>(MeshBuilder().Box(Vector3(0), Vector3(1)).Build(), nullptr),
                pole.Add<RigidBody>(), upper, Scene.CreateChild("Pillar"), Scene.CreateChild("Shadow")};
    }

    void Hit(int gate, FlagHitType type, bool isOnLeftSideOfFlag = true) {
        // The fixed true selects the flag that the tests look at through Flag(true).
        Host->GetEventDelegates(false).OnFlagHit.Raise({gate, true, isOnLeftSideOfFlag, type});
    }

    std::string Pillars() {
        // Pillars are updated by a step of the simulation, so a changed setting shows only after
        // one.
        Host->SingleStep();
        std::string marks;
        for (const Gate* gate : Gates) {
            marks += gate->Flag(true).Pillar->IsActive() ? '|' : '.';
        }
        return marks;
    }

    std::vector<Gate*> Gates;
};

TEST_F(GateTest, GatesMatchTheSimulationsRecords) {
    const Parameters& race = Host->GetParameters();
    for (std::size_t index = 0; index < Gates.size(); ++index) {
        EXPECT_EQ(Host->GetHostGameManager().RaceWorld()->LiveSkierGateInfos().at(index).GateObject.Get(),
                  Gates[index]);
        const FlagPairBase made = Gates[index]->CreatePhysicsInstance(*race.TrackCurve);
        // The sides were exchanged on creation, so a match here means that the gate finds out by
        // itself which flag is on the left.
        EXPECT_LT(glm::distance(Gates[index]->LeftFlagPosition(), DMathUtil::GetVector3((*race.FlagPairs)[index].Left)),
                  0.01f);
        EXPECT_NEAR(made.SplinePos.Float(), (*race.FlagPairs)[index].SplinePos.Float(), 1);
    }
}

TEST_F(GateTest, PillarsMarkTheNextGates) {
    EXPECT_EQ(Pillars(), "||..");
    Host->WarpToNextGate();
    EXPECT_EQ(Pillars(), ".||.");
    // The number is far beyond both the count of gates and the range of an int, so it has to be
    // limited before use. The passed gate stays unmarked.
    Root.Config.Set("shownPillarsCount", 1e30f);
    EXPECT_EQ(Pillars(), ".|||");
    Settings.ShowFlagIndicators.SetValue(false);
    EXPECT_FALSE(Gates[1]->ShowPillars());
}

TEST_F(GateTest, EachKindOfHitHasItsOwnEffect) {
    Gate& gate = *Gates[1];
    const GateFlag& flag = gate.Flag(true);
    std::vector<bool> soundsWereHard;
    gate.HitSound.Subscribe([&](bool, bool isHard) { soundsWereHard.push_back(isHard); }).Detach();

    gate.aeroHitForceFromLeft = {5, 0, 0};
    // The hit comes from the right while the force is set for the left. It is mirrored, so the
    // flag leans towards negative x.
    Hit(1, FlagHitType::Aero, false);
    // The fixture has gates 0 to 3, so a hit on 4 finds none and must pass without a sound.
    Hit(4, FlagHitType::Hard);
    World.AdvanceBy(0.1);
    EXPECT_LT(flag.UpperBody->GetTransform().Up().x, -0.1f);
    EXPECT_TRUE(soundsWereHard.empty());

    Hit(1, FlagHitType::Soft);
    Hit(1, FlagHitType::Hard);
    EXPECT_THAT(soundsWereHard, ElementsAre(false, true));
}

/// Hinged race poles: a flag that the skier runs into goes down the way he goes and springs back up where it stood.
TEST_F(GateTest, AFlagThatIsHitHardBendsAndSwingsBackWhereItIsPlanted) {
    const GateFlag& flag = Gates[1]->Flag(true);
    const Vector3 foot = flag.Body->GetTransform().Position();
    Vector3 way = DMathUtil::GetVector3(Host->GetCurrentPlayerData().Velocity);
    // Only the horizontal direction counts, so the slope of the run is taken out before
    // normalising.
    way = glm::normalize(Vector3(way.x, 0, way.z));

    Hit(1, FlagHitType::Hard);
    float deepest = 0;
    for (int frame = 0; frame < 3 * 60; ++frame) {
        World.Advance();
        ASSERT_EQ(flag.Body->GetTransform().Position(), foot) << "at frame " << frame;
        const Vector3 up = flag.UpperBody->GetTransform().Up();
        // The angle from upright. If rounding lifts up.y above 1, acos gives NaN, and max keeps
        // deepest because it is the first argument.
        deepest = std::max(deepest, Degrees(std::acos(up.y)));
        if (frame == 8) {
            EXPECT_GT(glm::dot(up, way), 0.3f) << "it bends the way that the skier goes";
        }
    }
    EXPECT_GT(deepest, 20.0f);
    EXPECT_LT(deepest, 80.0f) << "it stays clear of the snow";
    EXPECT_GT(flag.UpperBody->GetTransform().Up().y, 0.99f) << "it stands again";
    EXPECT_TRUE(flag.Panel->Object().IsActive());
    EXPECT_TRUE(flag.Shadow->IsActive());

    // The flag is still bent after 0.1 s. Afterwards 0.999 allows about 2.6 degrees, where the
    // spring's own return above was allowed about 8.
    Hit(1, FlagHitType::Hard);
    World.AdvanceBy(0.1);
    Host->Respawn();
    World.AdvanceBy(0.1);
    EXPECT_GT(flag.UpperBody->GetTransform().Up().y, 0.999f) << "a respawn stands every flag up at once";
}

} // namespace
} // namespace vellora
