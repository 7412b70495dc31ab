/*
 * Checks when a feature gate opens its button. Build places a gate beside a button, counts the
 * unlock events and lets each test configure the gate before the first frames run; Tap then calls
 * the gate directly, with one frame after each tap. One test has a gate without conditions, the
 * other a gate with a template and a tap pattern.
 */
#include "driver/Stage.h"
#include "ui/common/Kit.h"
#include "ui/menus/main/FeatureGate.h"

#include <gtest/gtest.h>

namespace vellora {
namespace {

class FeatureGateTest : public testing::Test, protected test::Stage {
protected:
    void Build(const std::function<void(FeatureGate&)>& configure) {
        Root.Instantiate("Menu", [&](engine::SceneObject& root) {
            auto& screen = Overlay(root, "Screen", ScreenLayer::Menu);
            feature = Button(screen, "Feature", Verbatim("Feature"));
            gate = Stack(screen).Object().Add<FeatureGate>(*feature);
            gate->ConditionsVisualization = Card(*gate).Object();
            gate->ConditionsHolder = Column(*gate->ConditionsVisualization).Object();
            gate->OnUnlock.Subscribe([this] { ++unlocks; }).Detach();
            // Runs after the subscription and before any frame, so an unlock right at the start is
            // counted.
            configure(*gate);
        });
        Player.Step(2);
    }

    void Tap(int times) {
        for (int tap = 0; tap < times; ++tap) {
            gate->OnTap();
            Player.Step();
        }
    }

    engine::Ref<engine::Button> feature;
    engine::Ref<FeatureGate> gate;
    int unlocks = 0;
};

TEST_F(FeatureGateTest, OneWithoutConditionsOpensAtOnceAndSaysSoOnce) {
    Build([](FeatureGate&) {});
    Player.Step(5);
    EXPECT_TRUE(feature->IsInteractable());
    EXPECT_FALSE(gate->Object().IsActive());
    EXPECT_EQ(unlocks, 1);
}

TEST_F(FeatureGateTest, OneWithATemplateShowsItForAWhileAndOpensOnlyToQuickTaps) {
    Build([](FeatureGate& locked) {
        locked.ConditionsTemplate = [](engine::SceneObject& root) { Named("Soon", Body(root, Verbatim("Soon"))); };
        locked.ConditionsHolderMaxVisibilityDurationSeconds = 2;
        locked.TapPattern.UseTapPatternToUnlock = true;
    });
    EXPECT_FALSE(Player.IsShown("Soon"));
    Tap(TapPattern::TapsToUnlock - 1);
    Player.Wait(1.8);
    EXPECT_TRUE(Player.IsShown("Soon"));
    // With 1.8 seconds gone, this wait passes the limit of 2 and also lets the tap pattern lapse,
    // which stands one tap short.
    Player.Wait(TapPattern::WindowSeconds);
    EXPECT_FALSE(Player.IsShown("Soon"));

    // The late tap only ends the old pattern, and hiding the gate forgets the new one.
    Tap(TapPattern::TapsToUnlock);
    // The new pattern is again one tap short here. If it survived the hiding, the first of the
    // following taps would open the feature.
    gate->SetEnabled(false);
    gate->SetEnabled(true);
    Tap(TapPattern::TapsToUnlock - 1);
    EXPECT_FALSE(feature->IsInteractable());
    Tap(1);
    EXPECT_TRUE(feature->IsInteractable());
}

} // namespace
} // namespace vellora
