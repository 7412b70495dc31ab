/*
 * Follows track data from the list of tracks to the files on disk. A TrackList names a version for
 * each physics file of a track, TrackResourceResolver finds that version for a path, and Manager
 * reads the file stored under it and checks its contents. Two further tests cover what is authored
 * in a scene: the numbered end positions of skiers and the feature maps laid over a mesh.
 */
#include "base/Files.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/scene/World.h"
#include "framework/tracks/SkierEndPositions.h"
#include "framework/tracks/TrackList.h"
#include "framework/tracks/authoring/FeatureMapDefinition.h"
#include "framework/tracks/resources/Manager.h"
#include "framework/tracks/resources/Storage.h"
#include "framework/tracks/resources/TrackResourceResolver.h"
#include "support/ErrorCapture.h"
#include "support/TestFolders.h"
#include "track/Hash.h"

#include <gmock/gmock.h>

namespace vellora {
namespace {

using namespace VersionedResources;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Serves as the version of the flags file, so a file that holds just "abc" is the one that Manager
// accepts.
constexpr const char* Md5OfAbc = "900150983cd24fb0d6963f7d28e17f72";

// Makes a list entry with a different version for each physics file, so that a mix-up shows. The
// second checkpoint is 2^53 + 1, which a double can't hold: it survives writing and reading only
// if the raw value is kept as an integer.
TrackIdentifier Entry(const std::string& name) {
    return {.TrackSoReference = {.TrackName = name,
                                 .Id = 7,
                                 .StartSpeed = F64::FromRaw(33874407063),
                                 .Checkpoints = {F64::Ten, F64::FromRaw(9007199254740993)},
                                 .PhysicTrackHash = "mesh",
                                 .PhysicCurveHash = "curve",
                                 .PhysicFlagsHash = Md5OfAbc,
                                 .PhysicFeatureMapsHash = "maps",
                                 .GoldTime = {61200}},
            .TrackName = name};
}

TEST(TrackResourceResolver, GivesEachFileTheVersionThatItsTrackNames) {
    const TrackResourceResolver resolver(TrackList({Entry("Alp"), Entry("Alp2")}).AsTracks());
    // The path may stand inside a longer one, as with Old/ and .1, but case counts and the dot is
    // a real dot. Alp2 is in the list and still gets no version: a digit in the folder name
    // doesn't match.
    const std::pair<const char*, const char*> cases[] = {
        {"Physic/Alp/PhysicTrack.bytes", "mesh"},   {"Physic/Alp/PhysicTrackCurves.bytes", "curve"},
        {"Physic/Alp/PhysicFlags.bytes", Md5OfAbc}, {"Old/Physic/Alp/FeatureMaps.bytes.1", "maps"},
        {"Physic/alp/PhysicTrack.bytes", "none"},   {"Physic/Alp2/PhysicTrack.bytes", "none"},
        {"Physic/Alp/PhysicTrack_bytes", "none"},
    };
    for (const auto& [kind, version] : cases) {
        EXPECT_EQ(resolver.TryGet(kind).value_or(Resource{kind, "none"}), (Resource{kind, version})) << kind;
    }
    // A version given by the caller is used as it stands, even for a kind that no track has.
    EXPECT_EQ(resolver.TryGet("anything", "1"), (Resource{"anything", "1"}));
}

TEST(ResourceManager, ReadsOnlyTheContentsThatAVersionNames) {
    const test::TemporaryFolder content;
    const Manager manager(content.Path(), TrackList({Entry("Alp")}));
    const Resource flags = manager.GetLatest("Physic/Alp/PhysicFlags.bytes");
    // The folder carries the full name of the resource, and the file in it is named after the
    // version.
    const auto file = content.Path() / "resources/Physic/Alp/PhysicFlags.bytes" / (flags.Version + ".bytes");
    const auto read = [&] { return manager.GetContents(flags); };

    // The same lambda reads three times: with no file, with contents whose hash differs from the
    // version, and with the right ones. WriteFileAtomically gives a value that tests true on
    // failure, hence ASSERT_FALSE.
    EXPECT_THAT(read, ThrowsMessage<std::runtime_error>(HasSubstr("cannot be read")));
    ASSERT_FALSE(WriteFileAtomically(file, "abd"));
    EXPECT_THAT(read, ThrowsMessage<std::runtime_error>(HasSubstr("is damaged")));
    ASSERT_FALSE(WriteFileAtomically(file, "abc"));
    EXPECT_EQ(AsText(read()), "abc");
    // Several files hash as if they were joined end to end.
    EXPECT_EQ(Hash::CalculateFor(std::vector{file, file}), Hash::CalculateFor(AsBytes("abcabc")));

    EXPECT_THAT([&] { manager.GetLatest("Sound/Wind"); }, ThrowsMessage<std::out_of_range>("Sound/Wind"));
    EXPECT_THROW(Storage(content.Path()).WriteContainer(flags, {}), std::logic_error);
}

TEST(TrackList, ReadsBackExactlyWhatItWroteAndReportsADamagedFile) {
    const test::TemporaryFolder content;
    const auto file = TrackList::FileIn(content.Path());
    const TrackList written({Entry("Zenith"), Entry("Alp")});
    ASSERT_FALSE(WriteFileAtomically(file, written.Serialize()));
    const TrackList read = TrackList::Shipped(content.Path()).value();
    EXPECT_EQ(read.AsTracks(), written.AsTracks());
    EXPECT_EQ(read.CreateAllTrackVersionBundles(),
              std::vector(2, TrackVersionBundle{"mesh", "curve", Md5OfAbc, "maps"}));
    // The order of the entries is kept, so Alp comes second although it sorts first. The pointer
    // leads into the list itself, and names are compared with case.
    EXPECT_EQ(read.FindIdentifierForTrackName("Alp"), &read.TrackIdentifiers()[1]);
    EXPECT_EQ(read.FindIdentifierForTrackName("alp"), nullptr);

    // An empty file, broken syntax and a value of the wrong type each give no list and exactly one
    // error.
    for (const std::string_view damaged : {"", "[[track", "[[track]]\nname = 3"}) {
        ASSERT_FALSE(WriteFileAtomically(file, damaged));
        const test::ErrorCapture errors;
        EXPECT_FALSE(TrackList::Shipped(content.Path()));
        EXPECT_EQ(errors.Lines().size(), 1u);
    }
}

TEST(SkierEndPositions, StopAtTheFirstGap) {
    engine::World world;
    for (const char* name : {"EndPosition", "EndPosition1", "EndPosition3"}) {
        world.Permanent().CreateChild(name);
    }
    SkierEndPositions positions;
    positions.Init(world);
    EXPECT_EQ(positions.GetEndPosition(1), &world.Find("EndPosition1")->GetTransform());
    // EndPosition3 exists, but the search ends at the missing 2. If gaps were skipped, it would
    // turn up here.
    EXPECT_EQ(positions.GetEndPosition(2), nullptr);
    EXPECT_THROW(positions.GetEndPosition(-1), std::out_of_range);
}

TEST(FeatureMapDefinition, LaysOneChannelOverTheMeshTurnedByHalfATurn) {
    engine::World world;
    engine::SceneObject& object = world.Permanent().CreateChild("Maps");
    object.GetTransform().SetLocalPosition({100, 0, 0});
    object.GetTransform().SetLocalScale({2, 1, 4});
    object.Add<engine::MeshRenderer>(engine::MakeMesh({.Positions = {{0, 0, 0}, {10, 0, 10}}}), nullptr);
    auto picture = std::make_shared<engine::Image>(engine::PixelSize{2, 2});
    picture->At(0, 0).G = 10;
    picture->At(1, 0).G = 11;
    picture->At(1, 1).G = 13;
    auto& definition = object.Add<FeatureMapDefinition>();
    definition.Sun = {picture, FeatureMapDefinition::TextureChannel::G};

    const SimFeatureMapContainer maps = definition.ToFeatureMapContainer();
    const auto sunAt = [&](int x, int z) { return maps.Sun->GetFeature({F64::FromInt(x), {}, F64::FromInt(z)}); };
    // Both axes run backwards. From z = 9 to 11 the value goes from pixel (1, 1) to (1, 0), and
    // from x = 104 to 106 it goes on to (0, 0). Crash was given no picture, so its map stays null.
    EXPECT_EQ(sunAt(104, 9), 13);
    EXPECT_EQ(sunAt(104, 11), 11);
    EXPECT_EQ(sunAt(106, 11), 10);
    EXPECT_EQ(maps.Crash, nullptr);
}

} // namespace
} // namespace vellora
