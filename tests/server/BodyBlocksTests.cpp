#include "server/http/detail/BodyBlocks.h"

#include <gtest/gtest.h>

namespace vellora::test {
namespace {

using server::detail::BodyBlocks;

TEST(BodyBlocks, HandsOutKeptRoomThatFitsTheBodyAndKeepsTheLatestWithinItsBound) {
    constexpr std::size_t Large = BodyBlocks::LargeBlock;
    BodyBlocks blocks(4 * Large);
    const auto filled = [&blocks](std::size_t size) {
        std::string body = blocks.Take(size);
        body.assign(size, 'a');
        return body;
    };
    std::string twice = filled(2 * Large);
    std::string once = filled(Large);
    const char* twiceRoom = twice.data();
    const char* onceRoom = once.data();
    blocks.Give(std::move(twice));
    blocks.Give(std::move(once));
    blocks.Give(std::string(Large / 2, 'b'));
    EXPECT_EQ(blocks.Kept(), 3 * Large) << "a small block is left to the allocator";

    // The smallest room that fits, empty, and none much larger than the body, whose room counts among the bodies held
    // by the body's size.
    EXPECT_EQ(blocks.Take(Large).data(), onceRoom);
    const std::string body = blocks.Take(2 * Large - Large / 8);
    EXPECT_EQ(body.data(), twiceRoom);
    EXPECT_TRUE(body.empty());
    std::string fourTimes = filled(4 * Large);
    const char* fourTimesRoom = fourTimes.data();
    blocks.Give(std::move(fourTimes));
    EXPECT_NE(blocks.Take(Large).data(), fourTimesRoom);

    // Past the bound the latest takes the place of those kept longest.
    std::string latest = filled(Large);
    const char* latestRoom = latest.data();
    blocks.Give(std::move(latest));
    EXPECT_EQ(blocks.Kept(), Large);
    EXPECT_EQ(blocks.Take(Large).data(), latestRoom);
}

} // namespace
} // namespace vellora::test
