/*
 * Tours each course in the installed game and photographs its moments, one test per track, but
 * only when screens are being collected. Each sitting pairs a track with a trail that is put into
 * the player's loadout before the tour. The tour calls back at every moment, and the names
 * gathered there are checked at the end.
 */
#include "journeys/CourseTour.h"
#include "progression/customization/ItemRecord.h"
#include "progression/profile/PlayerProfileManager.h"
#include "support/ErrorCapture.h"

#include <gmock/gmock.h>

namespace vellora {
namespace {

struct PictureSitting {
    const char* Track;
    /// Between them the courses show every kind of trail.
    const char* Trail;
};

// GoogleTest finds this by the type of its argument and uses it to name the track in its messages
// instead of printing raw bytes.
void PrintTo(const PictureSitting& sitting, std::ostream* out) {
    *out << sitting.Track;
}

class CoursePictures : public testing::TestWithParam<PictureSitting> {};

TEST_P(CoursePictures, ShowEveryMomentOfARace) {
    if (!test::Driver::IsCollectingScreens()) {
        GTEST_SKIP() << "only for ./test --screens";
    }
    const auto& [track, trail] = GetParam();
    const test::TemporaryFolder home;
    const test::ErrorCapture errors;
    test::Journey game(home.Path());
    game.WaitForStartup();
    for (const ItemRecord& item : ItemRecord::ReadAll(test::InstalledDataFolder() / "content")) {
        // The trail is looked up by its name key, "Item: Trail Powder" for example. Without a
        // match the loadout stays as it was.
        if (item.NameKey == std::string("Item: Trail ") + trail) {
            game.Root().PlayerProfileManager->Profile().Loadout->TrailGUID = item.Id;
        }
    }
    std::vector<std::string> shown;
    test::TourCourse(game, track, [&](std::string_view moment) {
        // emplace_back returns the new entry, so one expression both records the moment and
        // completes the file name, as in "course-Nursery-start".
        game.Photograph("course-" + std::string(GetParam().Track) + "-" + shown.emplace_back(moment));
    });
    EXPECT_THAT(shown, testing::IsSupersetOf({"start", "carve", "gate", "crash", "rewind", "finish"}));
    // The other tracks show the ghost exactly once; a second callback for it would fail as well.
    EXPECT_EQ(std::ranges::count(shown, "ghost"), track == std::string("Nursery") ? 0 : 1);
    EXPECT_THAT(errors.Lines(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Shipped, CoursePictures,
                         testing::Values(PictureSitting{"Nursery", "Powder"}, PictureSitting{"Larchmeadow", "Powder"},
                                         PictureSitting{"Firwood", "Ribbon"}, PictureSitting{"Glasswall", "Wildfire"},
                                         PictureSitting{"Ravenleap", "Stardust"},
                                         PictureSitting{"Sovereign", "Powder"}));

} // namespace
} // namespace vellora
