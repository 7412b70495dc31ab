/*
 * Applies TOML texts to a game configuration and checks the values that result, the messages
 * logged for what is refused or changed, and the notices sent to subscribers. Bad input does not
 * throw: a value out of range is moved to the nearest limit, one of the wrong kind leaves the
 * setting as it was, and a file with a syntax error is dropped whole. Messages pile up in the
 * capture, so the tests clear it between steps.
 */
#include "base/Files.h"
#include "engine/assets/Assets.h"
#include "engine/scene/World.h"
#include "framework/config/GameConfig.h"
#include "framework/config/TomlConfig.h"
#include "support/ErrorCapture.h"
#include "support/TestFolders.h"

#include <gmock/gmock.h>

#include <climits>

namespace vellora {
namespace {

using namespace testing;

struct ConfigTest : Test {
    void Apply(std::string_view toml) { TomlConfig::OverrideConfigWithToml(Config, toml, "mine.toml"); }

    CoreConfig Core;
    // Keeps the address of Core, which must therefore be declared first.
    GameConfig Config{&Core};
    test::ErrorCapture Errors;
};

TEST_F(ConfigTest, EachLayerOverridesTheOneBeforeUnlessItIsBroken) {
    const test::TemporaryFolder home;
    const auto folders = engine::Folders::Under(home.Path(), home.Path() / "share/vellora");
    engine::World world;
    engine::Assets assets(world.GetScheduler());
    // The configuration among the assets is the first layer; the files written below come on top
    // of it.
    assets.RegisterValue<std::string>("Config", "playerWidth = 5000\nshouldUseGhosts = false");
    TomlConfig::OverrideConfigWithUserConfig(Config, assets, folders);
    EXPECT_EQ(Config.PlayerWidthInMillimeters.Value(), 3000);
    EXPECT_THAT(Errors.Lines(), ElementsAre(EndsWith("Config:1: playerWidth = 5000 is out of its range 0 to 3000; "
                                                     "3000 is used")));
    Errors.Clear();

    // The second line breaks the file, so its valid first line must not count either.
    // WriteFileAtomically returns something true on failure, hence ASSERT_FALSE.
    ASSERT_FALSE(WriteFileAtomically(home.Path() / "share/config.toml", "shouldUseGhosts = true\n= broken"));
    ASSERT_FALSE(WriteFileAtomically(folders.Documents / "vlr/config.toml", "PLAYERWIDTH = 402.5"));
    TomlConfig::OverrideConfigWithUserConfig(Config, assets, folders);
    EXPECT_EQ(Config.PlayerWidthInMillimeters.IntValue(), 402);
    EXPECT_FALSE(Config.ShouldUseGhosts.BoolValue());
    // All layers are applied anew, so the asset's warning about 5000 comes again, ahead of the
    // error in the file.
    EXPECT_THAT(Errors.Lines(), ElementsAre(HasSubstr("Config:1: playerWidth"), EndsWith("Toml had errors:"),
                                            HasSubstr("share/config.toml:2:1: ")));
}

/// Every value that is not taken as it stands says so, with its file, line and key.
TEST_F(ConfigTest, AppliesTopLevelPairsInSourceOrderAndSaysWhatItCannotTake) {
    Apply(R"(
        playerwidth = 1
        PLAYERWIDTH = 4294967298
        limitframerate = 0
        list = [1]
        inline = { a = 1 }
        serviceDiscoveryEndpoint = 5
        googleClientId = "id"
        hitFlagSpeedMultiplier = nan
        shownPillarsCount = 1e30
        respawnSpeedFactor = "fast"
        respawnPenaltyDistance = -3
        outsideTrackFrictionMultiplier = 99999
        respawnSpeedFactr = 2
        flagCenterOffset = 1.0
        [table]
        shouldUseGhosts = false
        [[x]]
    )");
    // The later line wins over the 1. 4294967298 is 2^32 + 2, which would become 2 if it were cut
    // to 32 bits before the range check.
    EXPECT_EQ(Config.PlayerWidthInMillimeters.IntValue(), 3000);
    EXPECT_FALSE(Core.LimitFrameRate.BoolValue());
    EXPECT_EQ(Config.ServiceDiscoveryEndpoint.Value(), "");
    EXPECT_EQ(Config.GoogleClientId.Value(), "id");
    EXPECT_EQ(Config.HitFlagSpeedMultiplier.Value(), 0.5f);
    EXPECT_EQ(Config.ShownGatePillarsCount.IntValue(), INT_MAX);
    EXPECT_EQ(Config.RespawnSpeedFactor.Value(), 0.5f);
    EXPECT_EQ(Config.RespawnPenaltyDistance.Value(), 0);
    EXPECT_EQ(Config.OutsideTrackFrictionMultiplier.Value(), 20);
    EXPECT_EQ(Config.FlagCenterOffset.Value(), 1);
    // The false stands under [table], where keys are not read.
    EXPECT_TRUE(Config.ShouldUseGhosts.BoolValue());
    EXPECT_THAT(Errors.Lines(),
                ElementsAre(EndsWith("mine.toml:3: PLAYERWIDTH = 4294967298 is out of its range 0 to 3000; 3000 is "
                                     "used"),
                            EndsWith("Valuetype array in parameter list is not supported (mine.toml:5)"),
                            EndsWith("Valuetype table in parameter inline is not supported (mine.toml:6)"),
                            EndsWith("mine.toml:7: serviceDiscoveryEndpoint takes a text, and this integer is ignored; "
                                     "it stays \"\""),
                            EndsWith("mine.toml:9: hitFlagSpeedMultiplier is not a number; it stays 0.5"),
                            HasSubstr("mine.toml:10: shownPillarsCount = 1e+30 is out of its range"),
                            EndsWith("mine.toml:11: respawnSpeedFactor takes a number, and this string is ignored; it "
                                     "stays 0.5"),
                            EndsWith("mine.toml:12: respawnPenaltyDistance = -3 is out of its range 0 to 1000; 0 is "
                                     "used"),
                            EndsWith("mine.toml:13: outsideTrackFrictionMultiplier = 99999 is out of its range 1 to "
                                     "20; 20 is used"),
                            EndsWith("mine.toml:14: respawnSpeedFactr is no key of the configuration; it is ignored"),
                            EndsWith("mine.toml:16: table is a table; only the keys above the first table are read"),
                            EndsWith("mine.toml:18: x is a list of tables; only the keys above the first table are "
                                     "read")));
    Errors.Clear();

    // false counts as the number 0, which lies below the range and is raised to 1.
    Apply("outsideTrackFrictionMultiplier = false");
    EXPECT_EQ(Config.OutsideTrackFrictionMultiplier.Value(), 1);
    EXPECT_THAT(Errors.Lines(), ElementsAre(EndsWith("mine.toml:1: outsideTrackFrictionMultiplier = 0 is out of its "
                                                     "range 1 to 20; 1 is used")));
}

TEST_F(ConfigTest, NotifiesRealChangesOnly) {
    StrictMock<MockFunction<void(float, float)>> number;
    StrictMock<MockFunction<void(const std::string&, const std::string&)>> text;
    Config.OutsideTrackFrictionMultiplier.OnChanged.Subscribe(number.AsStdFunction()).Detach();
    Config.AdjustEnvironment.OnChanged.Subscribe(text.AsStdFunction()).Detach();
    // The new value comes first, then the old one. A strict mock fails on a call that is not
    // listed.
    EXPECT_CALL(number, Call(20, 5));
    EXPECT_CALL(number, Call(5, 50));
    EXPECT_CALL(text, Call("live", "SANDBOX"));

    // 30 is cut to 20, so the next line changes nothing.
    Config.Set("outsideTrackFrictionMultiplier", 30);
    Config.Set("outsideTrackFrictionMultiplier", 20);
    // Sets 50 past the limit of 20 and without a notice; the reset then reports 5 after 50.
    Config.OutsideTrackFrictionMultiplier.SetIntValue(50);
    Config.Reset("outsideTrackFrictionMultiplier");
    // Already the value, so no call; the one below changes it.
    Config.Set("adjustEnvironment", "SANDBOX");
    Config.Set("adjustEnvironment", "live");
}

} // namespace
} // namespace vellora
