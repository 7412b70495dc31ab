/*
 * Tests that a type which lists its members in Describe can be written as JSON and read back, and
 * what the reader tolerates: unknown names, other case and null, but not values of a wrong type or
 * range.
 */
#include "framework/util/Serialization.h"

#include <gtest/gtest.h>

namespace vellora {
namespace {

using Serialization::Deserialize;

struct Sample {
    std::int32_t TotalCount = 7;
    std::optional<std::string> Name;
    std::map<std::string, std::vector<engine::DateTime>> Dates;

    bool operator==(const Sample&) const = default;

    void Describe(auto& json) {
        json("totalCount", TotalCount);
        json("name", Name);
        json("dates", Dates);
    }
};

TEST(Serialization, WritesEveryMemberAndReadsItBack) {
    const Sample sample{-1, std::nullopt, {{"Won", {engine::FromCivil({2024, 5, 1, 10})}}}};
    EXPECT_EQ(Serialization::Serialize(sample, Serialization::Layout::OneLine),
              R"({"totalCount":-1,"name":null,"dates":{"Won":["2024-05-01T10:00:00.0000000Z"]}})");
    EXPECT_EQ(Deserialize<Sample>(Serialization::Serialize(sample)), sample);
}

TEST(Serialization, ForgivesCaseAndStrangersButNotWrongValues) {
    // Nested so deeply that a reader which calls itself for each level of a skipped value would
    // exhaust the stack.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    EXPECT_EQ(Deserialize<Sample>(R"({"NAME": "a", "totalCount": null, "other": )" + deep + "}"), (Sample{7, "a"}));
    // 2147483648 is one more than an int32 can hold.
    for (const char* wrong : {"", "null", "[]", "{", R"({"totalCount": 2147483648})", R"({"totalCount": 1.5})",
                              R"({"name": 1})", R"({"dates": {"a": ["soon"]}})"}) {
        EXPECT_FALSE(Deserialize<Sample>(wrong)) << wrong;
    }
}

} // namespace
} // namespace vellora
