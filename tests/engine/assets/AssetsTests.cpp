/*
 * Loads assets by address through shared handles and checks when a load finishes, how long its
 * result lives and how failures are reported. The catalogue works on the scheduler of the
 * fixture's world, so a plain Load is finished by Scenes.Advance(), while LoadNow can be read at
 * once.
 */
#include "base/Files.h"
#include "engine/assets/Assets.h"
#include "engine/scene/World.h"
#include "support/ErrorCapture.h"
#include "support/TestFolders.h"

#include <gmock/gmock.h>

namespace vellora::engine {
namespace {

struct AssetsTest : testing::Test {
    World Scenes;
    // Takes the scheduler out of Scenes, so Scenes has to be declared first.
    Assets Catalogue{Scenes.GetScheduler()};
    test::ErrorCapture Errors;
};

TEST_F(AssetsTest, HandlesShareOneLoadAndTheLastOneFreesIt) {
    int made = 0;
    Catalogue.Register<int>("count", [&] { return std::make_shared<int>(++made); });
    auto first = Catalogue.Load<int>("count");
    auto second = Catalogue.Load<int>("count");
    EXPECT_FALSE(first.IsDone());
    Scenes.Advance();
    EXPECT_EQ(first.Get(), second.Get());

    auto result = second.Result();
    first.Release();
    second.Release();
    EXPECT_EQ(*Catalogue.LoadNow<int>("count").Get(), 1);
    // With both handles released, result alone keeps the first object, so LoadNow still gave 1.
    // After this the factory runs again and gives 2.
    result.reset();
    EXPECT_EQ(Catalogue.HeldCount(), 0u);
    EXPECT_EQ(*Catalogue.LoadNow<int>("count").Get(), 2);
}

TEST_F(AssetsTest, AnAddressIsNoPathAndAFailureIsRetried) {
    const test::TemporaryFolder folder;
    const auto file = folder.Path() / "text";
    Catalogue.RegisterText("text", file);
    const auto missing = Catalogue.LoadNow<std::string>("text");
    EXPECT_FALSE(missing.Completed().Result());

    ASSERT_FALSE(WriteFileAtomically(file, "hello"));
    EXPECT_FALSE(Catalogue.LoadNow<std::string>(file).Succeeded());
    EXPECT_FALSE(Catalogue.LoadNow<int>("text").Succeeded());
    EXPECT_EQ(*Catalogue.LoadNow<std::string>("text").Get(), "hello");
    // One line each for the missing file, the path used as an address and the text asked for as an
    // int.
    EXPECT_EQ(Errors.Lines().size(), 3u);
}

TEST_F(AssetsTest, ALabelFindsAssetsOfOneType) {
    Catalogue.RegisterValue("b", 2, {"even", "small"});
    Catalogue.RegisterValue("a", 1, {"small"});
    Catalogue.RegisterValue("c", 0.5f, {"small"});
    // The order is by address, not by registration, and c is left out as a float.
    EXPECT_THAT(Catalogue.Locate<int>("small"), testing::ElementsAre("a", "b"));
    const auto handles = Catalogue.LoadLabel<int>("even");
    Scenes.Advance();
    EXPECT_EQ(*handles.at(0).Get(), 2);
}

} // namespace
} // namespace vellora::engine
