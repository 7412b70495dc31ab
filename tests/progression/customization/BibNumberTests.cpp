#include "progression/customization/OutfitSources.h"

#include <gtest/gtest.h>

#include <tuple>

namespace vellora {
namespace {

/// A player keeps his number from one version of the game to the next, so these never change.
TEST(BibNumber, StaysWhatItWasForEveryId) {
    for (const auto& [id, bib] : {std::tuple<std::string_view, int>{"", 0},
                                  {"a", 8},
                                  {"player-1", 85},
                                  {"3F1A9C2B7D4E5F60", 71},
                                  {"D7A6C1B2E3F40918", 51}}) {
        EXPECT_EQ(BibNumber(id), bib) << id;
    }
}

} // namespace
} // namespace vellora
