/*
 * Bakes the light, shade and colouring of the ground into two pictures: a square one of the whole
 * landscape, and a long one that follows the course, by offset and distance. The constructor
 * samples heights, sunlight and forest. CastShadow and Occlude then stamp objects into stencils,
 * and Publish paints both pictures and hands them over as textures. Publish has to come last and
 * once, since it empties the fields that the others read. The long picture fades into the square
 * one at its sides, so it is painted second.
 */
#include "presentation/scenery/terrain/GroundMaps.h"

#include "engine/render/gpu/Texture.h"
#include "framework/tracks/course/Shaping.h"
#include "presentation/scenery/paint/Fractals.h"

#include <cmath>
#include <utility>

namespace vellora {
namespace {

using namespace engine;

constexpr int ValleySide = 1024;
constexpr float ValleyTexelSize = Landscape::Side / ValleySide;
constexpr PixelSize PisteSize{512, 4096};
/// The piste's shape is surveyed at every so many texels.
constexpr int SurveyStep = 4;

} // namespace

// Sunlight and forest are worked out from `heights`, so the class has to declare that ahead of
// them: members are initialised in the order of their declaration. The piste's map reaches equally
// far past both ends of the line as to its sides.
GroundMaps::GroundMaps(const Landscape& land)
    : landscape(land), pisteTexelSize(2 * PisteMapReach / PisteSize.Width,
                                      (land.GetCourse().Ground.Line().Length() + 2 * PisteMapReach) / PisteSize.Height),
      heights(Field<float>::Generate(
          ValleySide, ValleySide,
          [&](int x, int y) { return land.Height(land.Corner() + (Vector2(x, y) + 0.5f) * ValleyTexelSize); })),
      sunlight(TraceSunlight()),
      forest(Field<float>::Generate(
          ValleySide / 2, ValleySide / 2,
          [&](int x, int y) {
              // The centre of every second valley texel, so that the height read below belongs to
              // this very place: forest texel 3 uses valley texel 6, centred at 6.5.
              const Vector2 place = land.Corner() + (Vector2(x, y) * 2.0f + 0.5f) * ValleyTexelSize;
              return land.Forest({place.x, heights.At(2 * x, 2 * y), place.y}, NormalAt(place));
          })),
      valleyShadows({ValleySide, ValleySide}), pisteShadows(PisteSize), pisteOcclusion(PisteSize) {}

Vector3 GroundMaps::NormalAt(Vector2 place) const {
    // Adding a half before the cut to whole numbers picks the nearest texel.
    const glm::ivec2 texel(ValleyTexel(place) + 0.5f);
    // The heights are compared across two texels, hence twice the texel size as the upward part.
    return glm::normalize(Vector3(heights.At(texel.x - 1, texel.y) - heights.At(texel.x + 1, texel.y),
                                  2 * ValleyTexelSize,
                                  heights.At(texel.x, texel.y - 1) - heights.At(texel.x, texel.y + 1)));
}

// Slides each vertex along the sunlight onto the plane through `foot`, and fills the mesh's
// flattened triangles into the stencils. It has to be called before Publish.
void GroundMaps::CastShadow(const MeshData& mesh, Vector3 foot, const Matrix4& toWorld, float strength) {
    const CentreLine& line = landscape.GetCourse().Ground.Line();
    // Ten metres more than the map holds, so that things just beside it can still throw a shadow
    // into it.
    const bool isByPiste = line.Locate(foot.x, foot.z, PisteMapReach + 10).has_value();
    const Vector3 normal = isByPiste ? landscape.GetCourse().Ground.Normal(foot.x, foot.z) : NormalAt(OnMap(foot));
    // A limit on the length of shadows in grazing light: a point 7 m above the plane moves at most
    // 7 / 0.35 = 20 m.
    const float rise = std::max(glm::dot(normal, landscape.Sun()), 0.35f);
    std::vector<Vector2> inValley;
    std::vector<Vector2> onPiste;
    for (const Vector3 local : mesh.Positions) {
        const Vector3 point = toWorld * Vector4(local, 1);
        // Points below the plane stay where they are, as they would otherwise move towards the
        // sun.
        const Vector2 place = OnMap(point - landscape.Sun() * (std::max(glm::dot(point - foot, normal), 0.0f) / rise));
        inValley.push_back(ValleyTexel(place));
        if (const auto found = isByPiste ? line.Locate(place.x, place.y, Terrain::Reach) : std::nullopt) {
            onPiste.push_back(PisteTexel(found->Offset, found->Distance));
        }
    }
    // The indices fit only if every vertex found its place. If one lay too far from the line,
    // `corners` is shorter than the mesh and nothing is filled.
    const auto fill = [&](Stencil& stencil, const std::vector<Vector2>& corners, float share) {
        for (std::size_t first = 0; corners.size() == mesh.Positions.size() && first < mesh.Indices.size();
             first += 3) {
            stencil.FillTriangle(corners[mesh.Indices[first]], corners[mesh.Indices[first + 1]],
                                 corners[mesh.Indices[first + 2]], strength * share);
        }
    };
    fill(pisteShadows, onPiste, 1);
    // Close to the line the shadow goes to the piste's map alone.
    if (!line.Locate(foot.x, foot.z, 30)) {
        fill(valleyShadows, inValley, 0.8f);
    }
}

void GroundMaps::Occlude(Vector3 foot, float radius) {
    if (const auto place = landscape.GetCourse().Ground.Line().Locate(foot.x, foot.z, PisteMapReach)) {
        // A texel is not as long as it is wide, so the radius is divided for each axis to stay
        // round on the ground.
        pisteOcclusion.Dab(PisteTexel(place->Offset, place->Distance), radius / pisteTexelSize, 0.55f);
    }
}

// Uses the object up, hence the `&&`: afterwards the heights, the forest and the valley's shadows
// are gone.
void GroundMaps::Publish(PropertyBlock& properties) && {
    // The piste is painted from the valley's picture, and what only the valley's needed goes before it. Each
    // picture becomes its texture as it is, without a copy.
    Image valley = PaintImage({ValleySide, ValleySide}, [this](int x, int y) { return ValleyChannels(x, y); });
    heights = Field<float>(0, 0);
    forest = Field<float>(0, 0);
    valleyShadows = Stencil({});
    // Reads the valley's picture, so it must run before that is moved into its texture.
    Image piste = PaintPiste(valley);
    properties.SetTexture("_ValleyMap", Texture::GpuOnly(std::move(valley)));
    // Scale in xy and shift in zw: place * xy + zw is 0 at the landscape's corner and 1 at the
    // opposite one.
    properties.SetVector("_ValleyMapping", Vector4(Vector2(1), -landscape.Corner()) / Landscape::Side);
    const Vector2 scale = 1.0f / (pisteTexelSize * Vector2(PisteSize.Width, PisteSize.Height));
    properties.SetTexture("_PisteMap", Texture::GpuOnly(std::move(piste)));
    // The same form for offset and distance: an offset of -PisteMapReach gives 0, one of
    // +PisteMapReach gives 1.
    properties.SetVector("_PisteMapping", Vector4(scale, scale * PisteMapReach));
}

Vector2 GroundMaps::ValleyTexel(Vector2 place) const {
    // The half makes whole numbers fall on the centres of texels.
    return (place - landscape.Corner()) / ValleyTexelSize - 0.5f;
}

Vector2 GroundMaps::PisteTexel(float offset, float distance) const {
    // The inverse of PlaceOfTexel. The centre line, at offset 0, falls on 256 - 0.5 = 255.5,
    // between the two middle columns.
    return (Vector2(offset, distance) + PisteMapReach) / pisteTexelSize - 0.5f;
}

Vector2 GroundMaps::PlaceOfTexel(Vector2 texel) const {
    return (texel + 0.5f) * pisteTexelSize - PisteMapReach;
}

Vector2 GroundMaps::PlaceOnMap(Vector2 coursePlace) const {
    const CentreLine& line = landscape.GetCourse().Ground.Line();
    const CrossSection section = line.At(coursePlace.y);
    // Zero along the line, negative before its start. At 1010 on a line of 1000 m, the place is
    // moved 10 m along the section's direction.
    const float pastEnd = coursePlace.y - std::clamp(coursePlace.y, 0.0f, line.Length());
    return OnMap(section.Centre + section.Right() * coursePlace.x + section.Forward * pastEnd);
}

/// Carries the height of the shadows' upper edge across the map, column by column away from the sun.
Field<float> GroundMaps::TraceSunlight() const {
    // As if from a higher sun, or the mountains would darken whole courses.
    const Vector3 toSun = landscape.Sun() * Vector3(1, 1.3f, 1) / std::abs(landscape.Sun().x);
    Field<float> light(ValleySide, ValleySide);
    // So low that nothing beyond the map throws a shadow into it.
    Field<float> edge(1, ValleySide, -1e6f);
    for (int step = 0; step < ValleySide; ++step) {
        // Starts at the side where the sun is, since each column needs the one nearer to the sun.
        const int x = toSun.x > 0 ? ValleySide - 1 - step : step;
        // A copy, because a row reads its neighbours' old values while the new ones are being
        // written.
        const Field<float> previous = edge;
        for (int y = 0; y < ValleySide; ++y) {
            // The edge sinks as it moves away. With texels of 2 m and a `toSun.y` of 0.5, a ridge
            // of 100 m shades up to 99 m in the next column and 98 m in the one after.
            const float shadowTop = previous.Sample({0, static_cast<float>(y) + toSun.z}) - toSun.y * ValleyTexelSize;
            // Full light at the edge or above it, none from 7 m below it, and a soft border
            // between.
            light.At(x, y) = Shaping::SmoothStep(7, 0, shadowTop - heights.At(x, y));
            edge.At(0, y) = std::max(shadowTop, heights.At(x, y));
        }
    }
    return light;
}

/// A sun from the side would hide the rolls and jumps, so ground also dims as it tips downhill.
float GroundMaps::Brightness(Vector3 normal) const {
    // Relative to level ground, which gets 1 whatever the sun's height.
    const float facing = glm::dot(normal, landscape.Sun()) / landscape.Sun().y;
    // Level ground gets about 0.71 + 0.06 + 0.1 = 0.87. The last factor takes the light away
    // entirely where the ground faces well away from the sun.
    return Clamp01(0.71f + 0.42f * std::tanh(facing - 0.85f) - 0.5f * (std::clamp(normal.z, -0.1f, 0.4f) - 0.2f)) *
           Shaping::SmoothStep(-0.05f, 0.3f, facing);
}

/// Light, forest, bare rock, and how much of the sky is hidden, which gives the shade its shape.
Vector4 GroundMaps::ValleyChannels(int x, int y) const {
    const Vector2 place = landscape.Corner() + (Vector2(x, y) + 0.5f) * ValleyTexelSize;
    Vector3 normal = NormalAt(place);
    const float around =
        (heights.At(x - 6, y) + heights.At(x + 6, y) + heights.At(x, y - 6) + heights.At(x, y + 6)) / 4;
    // Positive in a hollow, negative on a rib. Lying 2.5 m below the surroundings already gives
    // the full 0.5.
    const float hollowness = std::clamp((around - heights.At(x, y)) * 0.2f, -0.5f, 0.5f);
    // Gullies and ribs too small for the mesh, which are rougher where it is steeper.
    const Vector2 rough(Fractals::Clouds(3, place / 50.0f, 3), Fractals::Waves(8, place / 24.0f));
    normal = glm::normalize(normal + Vector3(rough.x, 0, 0.5f * rough.y) * (0.07f + 1.3f * (1 - normal.y)));
    // Steep ground is bare. A hollow has to be steeper for it than a rib, as if it held its snow
    // longer.
    float rock = Shaping::SmoothStep(0.15f, 0.42f, 1 - normal.y - 0.2f * hollowness);
    // Close by it would look painted on; boulders stand there instead.
    rock *= rock > 0 ? Shaping::SmoothStep(100, 300, landscape.DistanceToLine(place)) : 0;
    const float drifts = 0.13f * rough.x + 0.05f * rough.y - 0.22f * hollowness;
    const float light =
        Clamp01(Brightness(normal) * (0.96f + 1.3f * drifts)) * sunlight.At(x, y) * (1 - valleyShadows.At(x, y));
    const float turnedAway = -glm::dot(OnMap(normal), OnMap(landscape.Sun()));
    // The last channel is weakened by the light, so the shade's shape doesn't darken sunny slopes.
    return {light, ForestAt(place), rock, (0.7f * hollowness + 1.1f * turnedAway - 0.2f) * (1 - light)};
}

/// At each point of a coarser grid: the light without shadows, the ice, the metres outside the piste and the sunlight.
Field<Vector4> GroundMaps::SurveyPiste() const {
    const Terrain& ground = landscape.GetCourse().Ground;
    // One point more than the steps, so that the last texel still lies between two points: 511 / 4
    // = 127.75 needs point 128.
    const int columns = PisteSize.Width / SurveyStep + 1;
    const int rows = PisteSize.Height / SurveyStep + 1;
    const auto placeOf = [this](int x, int y) { return PlaceOfTexel(Vector2(x, y) * float{SurveyStep}); };
    // All points come first, because the normals and slopes below look at their neighbours.
    const auto points = Field<Vector3>::Generate(
        columns, rows, [&](int x, int y) { return landscape.PointAt(PlaceOnMap(placeOf(x, y))); });
    return Field<Vector4>::Generate(columns, rows, [&](int x, int y) {
        const Vector3 point = points.At(x, y);
        const Vector3 normal = glm::normalize(
            glm::cross(points.At(x, y + 1) - points.At(x, y - 1), points.At(x + 1, y) - points.At(x - 1, y)));
        const GroundCover cover = ground.Cover(point.x, point.z);
        const float swell = 0.17f * Fractals::Clouds(10, placeOf(x, y) / Vector2(11, 16), 2);
        // What is steeper than the slope around it is dimmed further, which draws the rolls, lips and landings.
        const auto fall = [&](int reach) { return Normalized(points.At(x, y - reach) - points.At(x, y + reach)).y; };
        // Compares the slope over one point to either side with that over 14. A fall of 0.35
        // within 0.30 dims by 2.6 * 0.05 = 0.13.
        const float steeper = std::clamp(2.6f * (fall(1) - fall(14)), -0.1f, 0.14f);
        // Ground without a place on the course counts as far outside, and so as ungroomed.
        return Vector4(Brightness(normal) + swell - steeper, cover.Ice,
                       cover.Place ? cover.Place->Outside : PisteMapReach, SunlightAt(OnMap(point)));
    });
}

/// A line down each side of the gates, bars where the ground falls away, and the line of each arch.
Stencil GroundMaps::SprayDye() const {
    const Course& course = landscape.GetCourse();
    Stencil dye(PisteSize);
    const auto bar = [&](float distance, float width, float strength) {
        // Each dab spreads 1 m sideways, so the row stops 1 m short of the edge.
        const float reach = course.Ground.Line().At(distance).HalfWidth - 1;
        for (float offset = -reach; offset < reach; offset += 0.25f) {
            dye.Dab(PisteTexel(offset, distance), Vector2(1, width) / pisteTexelSize, strength);
        }
    };
    const auto offsetOf = [&](const CourseSpan& gate, Vector3 flag) {
        const CrossSection section = course.Ground.Line().At(gate.Distance);
        // How far the flag stands to the right of the centre line, negative on the left.
        return glm::dot(flag - section.Centre, section.Right());
    };
    // Starts at the second gate, as each line needs two. With fewer than two gates no lines are
    // drawn.
    for (std::size_t index = 1; index < course.Gates.size(); ++index) {
        const CourseSpan& from = course.Gates[index - 1];
        const CourseSpan& to = course.Gates[index];
        for (float along = from.Distance; along < to.Distance; along += 0.4f) {
            // Eases in and out, so the line runs along the course at each gate and has no kink
            // there.
            const float share = Shaping::SmoothStep(from.Distance, to.Distance, along);
            for (const auto flag : {&CourseSpan::Left, &CourseSpan::Right}) {
                const float offset = Lerp(offsetOf(from, from.*flag), offsetOf(to, to.*flag), share);
                dye.Dab(PisteTexel(offset, along), Vector2(0.45f, 1.2f) / pisteTexelSize, 0.36f);
            }
        }
    }
    float distance = CentreLine::StartDistance;
    for (const CourseSection& section : course.Description.Sections) {
        for (int stripe = 0; section.StartsWithJump && stripe < 4; ++stripe) {
            // Four stripes ahead of the jump, at 2, 7, 12 and 17 m before its section starts.
            bar(distance - 2 - 5 * static_cast<float>(stripe), 0.9f, 0.7f);
        }
        // Added for sections without a jump too, since `distance` is where the next one starts.
        distance += section.Length;
    }
    for (const CourseSpan& arch : course.Checkpoints) {
        bar(arch.Distance, 1.3f, 1);
    }
    return dye;
}

/// Light, darkness, dye and ice. Towards its sides the map turns into the valley's.
Image GroundMaps::PaintPiste(const Image& valley) const {
    const Field<Vector4> survey = SurveyPiste();
    const Stencil dye = SprayDye();
    // The valley's light and darkness at the survey's points, brought to the range from 0 to 1.
    // Forest and hidden sky together make the darkness.
    const auto distant = Field<Vector2>::Generate(survey.Width(), survey.Height(), [&](int x, int y) {
        const Vector2 point = ValleyTexel(PlaceOnMap(PlaceOfTexel(Vector2(x, y) * float{SurveyStep})));
        return Interpolate(point, [&](int column, int row) {
            // Mixing reads neighbouring texels, which may lie outside the picture at its rim.
            const Pixel texel = valley.At(std::clamp(column, 0, ValleySide - 1), std::clamp(row, 0, ValleySide - 1));
            return Vector2(texel.R, 0.5f * texel.G + 0.6f * texel.A) / 255.0f;
        });
    });
    const float length = landscape.GetCourse().Ground.Line().Length();
    return PaintImage(PisteSize, [&](int x, int y) {
        const Vector2 place = PlaceOfTexel(Vector2(x, y));
        // Survey point 1 belongs to texel 4, so texel 6 reads halfway between points 1 and 2.
        const Vector4 ground = survey.Sample(Vector2(x, y) / float{SurveyStep});
        const float rough = Shaping::SmoothStep(-0.5f, 3, ground.z);
        const float bumps = Fractals::Waves(11, place / Vector2(2.4f, 3.2f)) * Lerp(0.035f, 0.085f, rough);
        // The groomer leaves a low bank, which turns one face to the sun and one away.
        const float bank = 0.3f * (1.2f - ground.z) * Shaping::SmoothStep(1.6f, 0, std::abs(ground.z - 1.2f)) *
                           glm::sign(-place.x * landscape.Sun().x) * (1.9f + 14 * bumps);
        const float light = Clamp01(ground.x + bumps + bank + 0.05f * rough) * ground.w * (1 - pisteShadows.At(x, y));
        Vector2 shade(light, pisteOcclusion.At(x, y));
        // Beyond the ends this is the distance to the end point, so the map fades out there as it
        // does at its sides.
        const float fromLine = glm::length(Vector2(place.x, place.y - std::clamp(place.y, 0.0f, length)));
        if (const float far = Shaping::SmoothStep(PisteMapReach - 26, PisteMapReach - 8, fromLine); far > 0) {
            // Light and darkness have become the valley's 8 m before the map ends, so no seam
            // shows. Dye and ice are not faded.
            shade = Lerp(shade, distant.Sample(Vector2(x, y) / float{SurveyStep}), far);
        }
        return Vector4(shade, dye.At(x, y), ground.y);
    });
}

} // namespace vellora
