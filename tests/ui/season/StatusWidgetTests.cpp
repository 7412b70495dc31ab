/*
 * Checks the label that counts down to the end of the weekly challenges, using a clock that the
 * test moves both while the label is shown and while it is hidden.
 */
#include "driver/Stage.h"
#include "engine/platform/Clock.h"
#include "ui/common/Kit.h"
#include "ui/season/SeasonParts.h"
#include "ui/season/StatusWidgets.h"

#include <gtest/gtest.h>

namespace vellora {
namespace {

using namespace std::chrono_literals;

struct ChallengesTimeLeft : testing::Test, test::Stage {
    ChallengesTimeLeft() {
        // A Sunday evening; the default culture's week begins on Monday.
        Clock().Set(engine::FromCivil({2024, 3, 10, 18}));
        // Added only after the clock is set, so that the first reading is the six hours from 18:00
        // to midnight.
        chip.Object().Add<ChallengesRemainingTime>();
    }

    engine::ManualClock& Clock() { return static_cast<engine::ManualClock&>(App.GetWorld().Use<engine::Clock>()); }
    std::string Shown() const { return chip.Text(); }
    void Reopen(engine::TimeSpan hiddenFor) {
        chip.Object().SetActive(false);
        Clock().Advance(hiddenFor);
        chip.Object().SetActive(true);
    }

    engine::Label& chip = RemainingTimeChip(Overlay(Root, "Screen", ScreenLayer::Menu), "Challenges: Time Left");
};

TEST_F(ChallengesTimeLeft, CountsDownWhileShownAndIsTakenAfreshAtEachShowing) {
    EXPECT_EQ(Shown(), "6h 0m");
    Player.Wait(61);
    // The 61 seconds leave at most 5h 58m 59s, and the seconds are cut off, not rounded.
    EXPECT_EQ(Shown(), "5h 58m");
    Reopen(2h);
    EXPECT_EQ(Shown(), "3h 58m") << "the hours in which it was hidden count too";
    Reopen(3h + 58min + 29s);
    EXPECT_EQ(Shown(), "29s");
    Player.Wait(30);
    // Once the time has run out the label stays empty; the next week is taken up only when it is
    // shown again.
    EXPECT_EQ(Shown(), "");
    Reopen(1min);
    EXPECT_EQ(Shown(), "6d 23h") << "the next week's";
}

} // namespace
} // namespace vellora
