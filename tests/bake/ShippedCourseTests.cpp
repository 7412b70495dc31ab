/*
 * Holds each shipped course to its description, its medal times and its collision world. Every
 * test runs once per course name, with the description read afresh on one side and the committed
 * track on the other. Some tests let autopilots of different skill ski the track and compare
 * times; others cast rays into the collision world at places computed from the description, so
 * that what is seen and what is hit agree. A course that is changed without being baked again
 * fails here.
 */
#include "autopilot/Autopilot.h"
#include "bake/Baker.h"
#include "base/Bytes.h"
#include "framework/tracks/DMathUtil.h"
#include "framework/tracks/RaceTracks.h"
#include "framework/tracks/TrackAssets.h"
#include "framework/tracks/TrackList.h"
#include "ghost/GhostStorage.h"
#include "support/TestFolders.h"
#include "track/SimFeatureMap.h"

#include <gmock/gmock.h>

namespace vellora {
namespace {

using engine::Vector3;

const SkiSettings Allround(SkiSettings::Preset::ALLROUND);

/// One of the game's courses: as it is described, and as its committed files have it.
class ShippedCourse : public testing::TestWithParam<const char*> {
protected:
    // Builds the course anew on each call, so tests that need it repeatedly keep it in a local
    // variable.
    Course Described() const {
        const auto file = content / CourseLocation(GetParam());
        return Course(ReadCourseDescription(AsText(Bake::ReadOrThrow(file)), file.string()));
    }

    // Sets up a new run and a new pilot each time, so one test can compare several skills on the
    // same track.
    RaceGameDataSingleRound Ski(const Skill& skill) {
        Autopilot pilot(track.Race(), Allround, skill);
        return vellora::Run(track, Allround).Finish(pilot);
    }

    /// What a ray from one point to another hits first.
    std::optional<RayHitInfo> Cast(Vector3 from, Vector3 to) {
        return track.World().TestRay(DMathUtil::GetDVector3(from), DMathUtil::GetDVector3(to), true);
    }

    // The two members below are initialised from this one, and members are initialised in the
    // order of their declaration: it has to stay first.
    const std::filesystem::path content = test::InstalledDataFolder() / "content";
    LoadedTrack track = LoadShippedTrack(content, GetParam());
    const Track asset = TrackList::Shipped(content)->FindIdentifierForTrackName(GetParam())->TrackSoReference;
};

TEST_P(ShippedCourse, BakesAgainToTheCommittedFiles) {
    Bake::BakedFiles files(content);
    const TrackIdentifier baked = Bake::BakeCourse(Described(), files);
    // Stops here on a difference, because the ghosts of a changed track would only add failures
    // that follow from this one.
    ASSERT_EQ(baked.TrackSoReference, asset) << "The description or the baker has changed: see docs/tracks.md";
    for (const std::string& address : baked.Challengers) {
        const auto location = ChallengerLocation(address);
        // The fresh ghost comes from memory, as the baked files aren't written out here. Both
        // sides are decoded before they are compared, so a difference in packing alone passes.
        EXPECT_TRUE(GhostStorage::ReadFromStream(files.All().at(location)).value() ==
                    GhostStorage::ReadFromStream(Bake::ReadOrThrow(content / location)).value())
            << address;
    }
}

TEST_P(ShippedCourse, IsFinishedByAClumsyPilotWithBronzeAndNoMissedGate) {
    const RaceGameDataSingleRound run = Ski(Skill::Clumsy);
    ASSERT_TRUE(run.Result.IsValid());
    EXPECT_EQ(run.Result.MissedFlagCount, 0);
    // Together the two limits place the clumsy pilot behind silver and no later than bronze, so
    // the bronze time can be neither too strict nor so generous that it equals silver.
    EXPECT_LE(run.Result.Time, asset.BronzeTime);
    EXPECT_GT(run.Result.Time, asset.SilverTime);
}

TEST_P(ShippedCourse, GivesGoldForAGoodLineInTheTuckAndNotForEitherAlone) {
    const RaceGameDataSingleRound expert = Ski(Skill::Expert);
    EXPECT_LT(expert.Result.Time, asset.GoldTime);
    // Fields not named keep their defaults, so each of these two skiers gives up just one thing:
    // this one part of the tuck, the one below the close line at the gates.
    EXPECT_GT(Ski({.TuckShare = 0.85f}).Result.Time, asset.GoldTime);
    // Tutorials are spared the demands on line, duration and speed.
    if (!Described().Description.IsTutorial) {
        EXPECT_GT(Ski({.FlagClearance = 10}).Result.Time, asset.GoldTime);
        // Allows 60 to 110 seconds.
        EXPECT_NEAR(expert.Result.Time.TotalMilliseconds, 85'000, 25'000);
        // The factor turns millimetres per second into km/h: 34,722 mm/s is 34.722 m/s, or about
        // 125 km/h. Accepted are 110 to 140.
        EXPECT_NEAR(expert.TopSpeed * 0.0036, 125, 15) << "km/h";
    }
}

TEST_P(ShippedCourse, GivesNothingForATuckWithoutSteering) {
    vellora::Run run(track, SkiSettings(SkiSettings::Preset::EXTREME));
    while (!run.Frame().HasFinished() && !run.IsOutOfTime()) {
        // Full throttle with no steering at all; respawning after a crash keeps the run going
        // until it finishes or its time is up.
        run.Step({.Throttle = SNorm8::One, .Respawn = run.Frame().SkierStatus == SkierStatus::CRASHING});
    }
    EXPECT_GT(run.Frame().MissedFlagCount(), 0);
    EXPECT_TRUE(!run.Frame().HasFinished() || run.Record().Result.Time > asset.BronzeTime);
}

/// Each skier sets off from rest. Every tenth is followed to the finish, the others past the next few respawn points.
TEST_P(ShippedCourse, CanBeSkiedOnFromARespawnAnywhere) {
    const Parameters& race = track.Race();
    Autopilot pilot(race, Allround);
    GameSimulation skier(race, track.World(), Allround);
    track.World().StepCounter = 600;
    int skiers = 0;
    for (F64 from = race.TrackStartSplinePos; from < race.TrackCheckpoints.back(); from += 10) {
        // Skier 0 starts at the top and goes to the finish, as do 10, 20 and so on, each 100 m
        // further down. For them the limit is a value that no distance reaches; the others stop
        // after 30 m.
        const F64 until = skiers++ % 10 == 0 ? F64::MaxValue : from + 30;
        // Something exactly at the respawn counts as behind. From 20 m, with gates at 10, 20 and
        // 35 m, two have been dealt with and the third comes next.
        const auto behind = [from](F64 distance) { return distance <= from; };
        skier.RestartGame();
        // The simulation is told how many gates and checkpoints lie behind the respawn, so that it
        // goes on with the next ones instead of those uphill.
        skier.ResetToTrack(from,
                           int(std::count_if(race.FlagPairs->begin(), race.FlagPairs->end(),
                                             [&](auto& gate) { return behind(gate.SplinePos); })),
                           int(std::count_if(race.TrackCheckpoints.begin(), race.TrackCheckpoints.end(), behind)));
        SimulationState frame = skier.CurrentFrame();
        while (frame.SplineDistanceMeter < until && !frame.HasFinished()) {
            frame = skier.Step(pilot.Drive(frame), track.World());
            ASSERT_NE(frame.SkierStatus, SkierStatus::CRASHING) << "from " << from.Float() << " m";
            // Ends the test after 10,800 frames, as a skier who stands still would otherwise keep
            // the loop running for ever.
            ASSERT_LT(skier.FrameCount(), 3 * 60 * 60) << "stuck after " << from.Float() << " m";
        }
    }
}

TEST_P(ShippedCourse, StopsAFinishedSkierInsideTheArena) {
    const SkiSettings fastest(SkiSettings::Preset::EXTREME);
    Autopilot pilot(track.Race(), fastest);
    vellora::Run run(track, fastest);
    run.Finish(pilot);
    // Another 1,800 steps without any input: the skier has to come to rest without the pilot's
    // help.
    for (int step = 0; step < 30 * 60; ++step) {
        run.Step({});
    }
    const Vector3 rest = DMathUtil::GetVector3(run.Frame().Position);
    const Course course = Described();
    // `value()` throws when the skier lies out of reach of the line, which fails the test as well.
    const CoursePlace place = course.Ground.Line().Locate(rest.x, rest.z, Terrain::Reach).value();
    EXPECT_LT(run.Frame().Speed().Float(), 0.1f);
    EXPECT_LT(place.Distance, course.Ground.Line().Length() - 10);
    EXPECT_LT(place.Outside, 0);
}

TEST_P(ShippedCourse, HasItsGroundWhereThePlayerSeesItAndCrashesBeforeItEnds) {
    const Course course = Described();
    const CentreLine& line = course.Ground.Line();
    for (float distance = CentreLine::StartDistance; distance < line.FinishDistance(); distance += 1.7f) {
        const float edge = line.At(distance).HalfWidth;
        // Pairs of an offset from the middle and the crash value expected there: 255 on the piste,
        // 128 just beyond its edge and 0 past the shoulder. With a half width of 25 the first
        // three offsets are 0, 24 and 26.5.
        const std::pair<float, int> probes[] = {
            {0, 255}, {edge - 1, 255}, {edge + 1.5f, 128}, {edge + Course::Shoulder + 1, 0}};
        for (const auto& [offset, crashValue] : probes) {
            for (const float side : {-1.0f, 1.0f}) {
                const Vector3 seen = course.Ground.PointAt(distance, side * offset);
                // The ray falls from 20 m above the seen point to 1 m below it, so ground missing
                // or lying much too deep gives no hit.
                const auto hit = Cast(seen + 20.0f * engine::Axis::Up, seen - engine::Axis::Up);
                ASSERT_TRUE(hit && hit->Material->ColMaterial == 0) << distance << ", " << side * offset;
                // The ground may be off by 15 cm on the piste and by 25 cm outside it.
                ASSERT_NEAR(hit->Point.Y.Float(), seen.y, offset < edge ? 0.15f : 0.25f)
                    << distance << ", " << side * offset;
                ASSERT_EQ(track.Race().CrashMap->GetFeature(hit->Point), crashValue)
                    << distance << ", " << side * offset;
            }
        }
    }
}

TEST_P(ShippedCourse, HasAnObstacleWhereverThePlayerSeesOne) {
    const Course course = Described();
    std::vector<Vector3> feet;
    for (const CourseObstacle& obstacle : course.Obstacles) {
        feet.push_back(obstacle.Position);
    }
    for (const SafetyNet& net : course.Nets) {
        // Aims at the middle between two neighbouring posts, so that the net itself is tested and
        // not a post.
        feet.push_back((net.Posts[3] + net.Posts[4]) / 2.0f);
    }
    for (const AdvertBoard& board : course.Adverts) {
        feet.push_back(board.Middle());
    }
    for (const Vector3 foot : feet) {
        const Vector3 knee = foot + 0.5f * engine::Axis::Up;
        const Vector3 across =
            course.Ground.Line().At(course.Ground.Line().Locate(foot.x, foot.z, 60)->Distance).Right();
        for (const float side : {-1.0f, 1.0f}) {
            // The ray starts 2.1 m to one side and 1 m above the foot, and slants down to half a
            // metre, 0.2 m past the middle. Ground has material 0, so a slope that got in the way
            // first would fail the test instead of passing for the obstacle.
            const auto hit =
                Cast(knee + across * (2.1f * side) + 0.5f * engine::Axis::Up, knee - across * (0.2f * side));
            ASSERT_TRUE(hit && hit->Material->ColMaterial == 1) << foot.x << ", " << foot.z;
        }
    }
}

// Names each instance after its course instead of a number. GoogleTest accepts only letters,
// digits and underscores in such names.
INSTANTIATE_TEST_SUITE_P(, ShippedCourse,
                         testing::Values("Nursery", "Larchmeadow", "Firwood", "Glasswall", "Ravenleap", "Sovereign"),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace vellora
