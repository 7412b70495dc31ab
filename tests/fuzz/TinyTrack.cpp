/*
 * Builds one small track and one ghost of twelve steps, and replays ghosts on track files.
 * TinyTrack and TinyGhost each build their object once and hand out the same one afterwards.
 * Replay loads the files, steps a Run through the ghost's inputs and returns its record;
 * ReplayWithFile does this with one track file swapped for arbitrary bytes and swallows the two
 * expected failures.
 */
#include "TinyTrack.h"

#include "collision/meshes/TriangleGrid.h"
#include "playback/Run.h"
#include "simulation/TrackLoading.h"
#include "track/splines/DSimSplineInterpolator.h"

#include <algorithm>

namespace vellora::fuzz {
namespace {

/// A few bytes of a ghost can unpack to hours of input.
constexpr int MaxSteps = 100;
/// Just before the start phase ends, so that a short run sees both sides of that.
constexpr int FirstStep = 177;

// The slope falls one unit for every four along z: z = 8 lies at y = -2. The height lifts a point
// straight up from there, so z = 9 with height 3 gives 3 - 2.25 = 0.75.
DVector3 OnSlope(int x, int z, int height = 0) {
    return {F64::FromInt(x), height - F64::Ratio(z, 4), F64::FromInt(z)};
}

CollisionMeshGroup Quad(const char* key, std::vector<DVector3> corners) {
    // Both triangles share the diagonal from corner 0 to corner 2, so the four corners have to
    // come in order round the edge.
    std::vector<rigid::TriangleVertexIndices> triangles{{0, 2, 1}, {0, 3, 2}};
    return {key, {std::make_shared<rigid::TriangleGrid>(std::move(corners), std::move(triangles), F64::Twelve)}};
}

SegmentedCurve CentreLine() {
    DSimSplineInterpolator spline;
    spline.Reset();
    spline.AddPoint(OnSlope(0, 0), DQuaternion::Identity, F64::Zero);
    spline.AddPoint(OnSlope(0, 8), DQuaternion::Identity, F64::One);
    spline.StartInterpolation(false, EWrapMode::ONCE);
    return {spline, F64::One};
}

std::shared_ptr<const SimFeatureMap> Map(Bytes pixels) {
    const FeatureMapTransform area{DVector2(F64::Twelve), {F64::Zero, F64::Four}};
    return std::make_shared<SimFeatureMap>(2, 2, "", area, std::move(pixels));
}

TrackFiles BuildTrack() {
    // The track reaches from z = -4 to 12, and the obstacle stands across its full width at z = 9,
    // one unit past the end of the centre line, so a skier going straight down meets it. The gate
    // at z = 2 runs from x = 1 to -3 and spans the centre line at x = 0.
    const CollisionMeshGroup meshes[] = {
        Quad(PhysicTrack::TRACK_COLL, {OnSlope(-8, -4), OnSlope(-8, 12), OnSlope(8, 12), OnSlope(8, -4)}),
        Quad(PhysicTrack::OBSTACLE_COLL, {OnSlope(-8, 9), OnSlope(-8, 9, 3), OnSlope(8, 9, 3), OnSlope(8, 9)})};
    const TrackFiles::Lane lanes[] = {{CentreLine(), {{1, F64::Two, OnSlope(1, 2), OnSlope(-3, 2)}}}};
    return TrackFiles::Serialize(meshes, lanes, {.Crash = Map({0, 255, 0, 255}), .Sun = Map({0, 90, 170, 255})});
}

GhostDataPair BuildGhost() {
    GhostDataPair ghost{.GhostId = "1",
                        .RaceData = {{.Nick = "Fuzz"}, SkiSettings(SkiSettings::Preset::ALLROUND)},
                        .Track = "Tiny",
                        .Weather = Weather::SUN,
                        .Config = SimulationConfig::Standard()};
    ghost.RaceData.Round.CheckPointTimes = {{3050}, {3120}};
    // The rewind stands at index 8, so the run already has more steps behind it than the four it
    // takes back.
    ghost.RaceData.Round.KeyEvents = KeyEventStream({{},
                                                     {.Throttle = SNorm8::One},
                                                     {},
                                                     {.SteeringAnalog = {-20}},
                                                     {.Jump = true},
                                                     {.SteeringDigital = SNorm8::One},
                                                     {},
                                                     {},
                                                     {.RewindFrames = 4},
                                                     {.QuickCheckpoint = true},
                                                     {.Respawn = true},
                                                     {}});
    return ghost;
}

} // namespace

const TrackFiles& TinyTrack() {
    // Built on the first call and shared from then on, so a caller that wants other contents has
    // to copy first, as ReplayWithFile does.
    static const TrackFiles Files = BuildTrack();
    return Files;
}

const GhostDataPair& TinyGhost() {
    static const GhostDataPair Ghost = BuildGhost();
    return Ghost;
}

RaceGameDataSingleRound Replay(const GhostDataPair& ghost, const TrackFiles& files) {
    Parameters parameters{.Config = ghost.Config,
                          .TrackCheckpoints = {F64::Three, F64::Six},
                          .TrackStartSplinePos = F64::One,
                          .TrackStartSpeed = F64::FromInt(35),
                          .Weather = ghost.Weather};
    LoadedTrack track(files, std::move(parameters), SimulationConfig::Standard().SimulationTimeStep);
    Run run(track, ghost.RaceData.SkiSettings);
    const KeyEventStream& inputs = ghost.RaceData.Round.KeyEvents;
    // An empty ghost takes no step, and one with 5000 inputs stops after 100 of them, at step 276.
    for (int step = 0; step < std::min(inputs.Count(), MaxSteps); ++step) {
        run.StepAt(FirstStep + step, inputs.GetSimulationInput(step));
    }
    return run.Record();
}

void ReplayWithFile(Bytes TrackFiles::*file, ByteView contents) {
    TrackFiles files = TinyTrack();
    (files.*file).assign(contents.begin(), contents.end());
    try {
        Replay(TinyGhost(), files);
    } catch (const FormatError&) {
        // The file was refused.
    } catch (const std::out_of_range&) {
        // It loaded, but sends the skier to a point that the lane curve doesn't have.
    }
}

} // namespace vellora::fuzz
