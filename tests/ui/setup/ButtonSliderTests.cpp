/*
 * Holds down the two buttons of a slider for set times and checks the values it reports and the
 * presses it refuses at its bounds. One counter keeps its value through the whole test, so each
 * hold starts where the last one ended.
 */
#include "driver/Stage.h"
#include "ui/common/Kit.h"
#include "ui/setup/ButtonSlider.h"

#include <gmock/gmock.h>

namespace vellora::test {
namespace {

TEST(ButtonSlider, TapsStepOnceAndHoldingSpeedsUpUntilTheBound) {
    Stage stage;
    auto& counter =
        *stage.Root
             .Instantiate("Counter",
                          [](engine::SceneObject& root) {
                              auto& row = Row(Overlay(root, "Screen", ScreenLayer::Menu));
                              auto& slider = root.Add<ButtonSlider>();
                              slider.decrementBtn = IconButton(row, "Minus", "minus").Object().Add<PressDetector>();
                              slider.incrementBtn = IconButton(row, "Plus", "plus").Object().Add<PressDetector>();
                          })
             .Get<ButtonSlider>();
    std::vector<int> values;
    int refusals = 0;
    counter.OnValueChangedByUi.Subscribe([&values](int value) { values.push_back(value); }).Detach();
    counter.OnIncrementPressedWhileMaxValue.Subscribe([&refusals] { ++refusals; }).Detach();
    counter.OnDecrementPressedWhileMinValue.Subscribe([&refusals] { ++refusals; }).Detach();
    const auto hold = [&](const char* button, double seconds) {
        values.clear();
        stage.Player.Press(button);
        stage.Player.Wait(seconds);
        stage.Player.Release();
        return values;
    };

    using testing::ElementsAre, testing::IsEmpty;
    EXPECT_THAT(hold("Minus", 1), IsEmpty());
    // Single steps lead to 5, after which the held button moves by ten, to 15.
    EXPECT_THAT(hold("Plus", 2.6), ElementsAre(1, 2, 3, 4, 5, 15));
    EXPECT_THAT(hold("Plus", 0.3), ElementsAre(16));
    counter.SetMax(10);
    // The lower maximum has pulled 16 down to 10, so there is no room for this press.
    EXPECT_THAT(hold("Plus", 0.1), IsEmpty());
    // The step of ten from 5 ends at 0. Running into the bound while held is no refusal: the two
    // counted are the presses of Minus at 0 and of Plus at 10.
    EXPECT_THAT(hold("Minus", 5), ElementsAre(9, 8, 7, 6, 5, 0));
    EXPECT_EQ(refusals, 2);
}

} // namespace
} // namespace vellora::test
