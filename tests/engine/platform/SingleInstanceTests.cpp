/*
 * Checks that later holders of a folder pass links to the first, that another folder stays apart,
 * and that the claim ends with its holder.
 */
#include "engine/platform/SingleInstance.h"
#include "support/TestFolders.h"

#include <gtest/gtest.h>

namespace vellora::engine {
namespace {

TEST(SingleInstance, ALaterStartHandsItsLinkToTheOneThatHasTheFolder) {
    const test::TemporaryFolder home;
    {
        const SingleInstance first(home.Path() / "data");
        // The same folder spelled differently, so the claim must not depend on the path's text.
        const SingleInstance second(home.Path() / "." / "data");
        const SingleInstance elsewhere(home.Path() / "other");
        EXPECT_TRUE(first.IsFirst());
        EXPECT_FALSE(second.IsFirst());
        EXPECT_TRUE(elsewhere.IsFirst());

        EXPECT_TRUE(second.HandOver("vlrdl://link/one"));
        EXPECT_FALSE(second.HandOver(std::string(SingleInstance::MaxLinkLength + 1, 'x')));
        EXPECT_EQ(first.Receive(), "vlrdl://link/one");
        // The oversized link was refused whole, so nothing is left to receive.
        EXPECT_EQ(first.Receive(), std::nullopt);
        EXPECT_EQ(elsewhere.Receive(), std::nullopt);
    }
    EXPECT_TRUE(SingleInstance(home.Path() / "data").IsFirst());
}

} // namespace
} // namespace vellora::engine
