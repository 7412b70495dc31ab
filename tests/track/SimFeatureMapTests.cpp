/*
 * Checks maps that give a number for a position on the ground: which pixel is read, which map a
 * weather selects after a round trip through bytes, and which raster sizes are refused.
 */
#include "support/FixedPoint.h"
#include "track/SimFeatureMap.h"

namespace vellora {
namespace {

using test::Fixed;

/// Covers X from 84 to 116 and Z from -58 to -42.
constexpr FeatureMapTransform Area{{Fixed(32), Fixed(16)}, {Fixed(100), Fixed(-50)}};

// The tens digit of a value tells its row and the ones digit its column, so a wrong pixel shows
// which way it is off.
SimFeatureMap SampleMap(std::string name = "Sample") {
    return {4, 2, std::move(name), Area, {10, 11, 12, 13, 20, 21, 22, 23}};
}

TEST(SimFeatureMap, ReadsTheNearestPixel) {
    // Pixels lie 8 apart, starting at X = 84 and Z = -58, and the nearest is taken. X = 87.9 is
    // 0.49 pixels in and gives column 0, while 88 is 0.5 and gives column 1. Positions outside
    // take the edge pixel, and height does not count.
    const std::pair<DVector3, int> cases[] = {
        {Fixed(100, 777, -50), 22}, {Fixed(87.9, 0, -54.1), 10}, {Fixed(88, 0, -54.1), 11},
        {Fixed(87.9, 0, -54), 20},  {Fixed(1e6, 0, -1e6), 13},   {Fixed(-1e6, 0, 1e6), 20},
    };
    for (const auto& [position, pixel] : cases) {
        EXPECT_EQ(SampleMap().GetFeature(position), pixel) << position.ToString();
    }
    EXPECT_EQ(SimFeatureMap().GetFeature(DVector3::Zero), 0);
}

TEST(SimFeatureMap, EachWeatherReadsBackItsOwnMap) {
    const auto map = [](const char* name) { return std::make_shared<SimFeatureMap>(SampleMap(name)); };
    const SimFeatureMapContainer maps = DeserializeFeatureMapList(SerializeFeatureMapList(
        {.Crash = map("Crash"), .Default = map("Default"), .Ice = map("Ice"), .Sun = map("Sun"), .Rain = map("Rain")}));

    EXPECT_EQ(*maps.Crash, SampleMap("Crash"));
    const std::pair<Weather, const char*> cases[] = {
        {Weather::ICE, "Ice"}, {Weather::SUN, "Sun"}, {Weather::RAIN, "Rain"}, {Weather{5}, "Default"}};
    for (const auto& [weather, name] : cases) {
        EXPECT_EQ(maps.GetFeatureMapForWeather(weather)->DebugName(), name);
    }
    // No map was given for snow, and that stays null, whereas the unknown weather 5 above gets
    // Default.
    EXPECT_EQ(maps.GetFeatureMapForWeather(Weather::SNOW), nullptr);
}

TEST(SimFeatureMap, RejectsARasterThatDoesNotFillItsSize) {
    // None of these sizes comes to 8 pixels. The product of the last pair, 2^32, does not even fit
    // in 32 bits.
    for (const auto& [width, height] : {std::pair{3, 3}, {0, 2}, {-2, -2}, {65536, 65536}}) {
        EXPECT_THROW(SimFeatureMap(width, height, "", Area, Bytes(8)), FormatError) << width << 'x' << height;
    }
    const Bytes onePixelOfTwo{0x0A, 7, 0x0A, 1, 255, 0x10, 2, 0x18, 1};
    EXPECT_THROW(DeserializeFeatureMapList(onePixelOfTwo), FormatError);
}

} // namespace
} // namespace vellora
