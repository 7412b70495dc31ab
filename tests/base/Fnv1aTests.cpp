/*
 * Checks both widths of the hash against known values, and that the way the input is cut into
 * pieces makes no difference.
 */
#include "base/Fnv1a.h"

#include <gtest/gtest.h>

#include <array>
#include <tuple>

namespace vellora {
namespace {

// The published vectors of FNV-1a.
TEST(Fnv1a, GivesThePublishedHashes) {
    for (const auto& [text, short32, long64] :
         {std::tuple<std::string_view, uint32_t, uint64_t>{"", 0x811c9dc5, 0xcbf29ce484222325},
          {"a", 0xe40c292c, 0xaf63dc4c8601ec8c},
          {"foobar", 0xbf9cf968, 0x85944171f73967e8}}) {
        EXPECT_EQ(Fnv1a32().Add(text).Value(), short32) << text;
        EXPECT_EQ(Fnv1a64().Add(text).Value(), long64) << text;
    }
}

TEST(Fnv1a, AddsPiecesAsOneSequenceOfBytesAndAtCompileTime) {
    constexpr std::array<uint8_t, 3> oob{'o', 'o', 'b'};
    EXPECT_EQ(Fnv1a64().Add("f").Add(oob).Add(uint8_t('a')).Add("r").Value(), Fnv1a64().Add("foobar").Value());
    // Evaluated by the compiler, so `Add` and `Value` have to stay constexpr.
    static_assert(Fnv1a32().Add("foobar").Value() == 0xbf9cf968);
    // The length is given explicitly, because a view made from the literal alone would end before
    // the zero byte.
    EXPECT_NE(Fnv1a32().Add(std::string_view("a\0", 2)).Value(), Fnv1a32().Add("a").Value());
}

} // namespace
} // namespace vellora
