/*
 * Posts raw key and pointer events and reads the state that BeginFrame makes of them. Posting
 * changes nothing that a query sees until the next BeginFrame, and presses last for one frame
 * while held keys and touches carry over. A hold predicate keeps presses back for as long as it
 * answers true.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

namespace vellora::engine {
namespace {

TEST(Input, ATapWithinOneFrameIsSeenOnceAndARepeatIsNoPress) {
    Input input;
    input.Post(KeyEvent{Key::Space, true});
    input.Post(KeyEvent{Key::Space, false});
    input.Post(KeyEvent{Key::Left, true});
    input.BeginFrame();
    // The release is already posted, yet Space counts as held for this one frame, so that a quick
    // tap is not missed.
    EXPECT_TRUE(input.WasPressed(Key::Space) && input.IsHeld(Key::Space));

    // The second flag marks a repeat: Left stays held without a new press.
    input.Post(KeyEvent{Key::Left, true, true});
    input.BeginFrame();
    EXPECT_FALSE(input.IsHeld(Key::Space) || input.WasAnythingPressed());
    EXPECT_TRUE(input.IsHeld(Key::Left));
}

TEST(Input, APressWhileHeldBackComesInTheFirstFrameAfterAndHoldingIsSeenAtOnce) {
    Input input;
    bool isChanging = true;
    const Connection holding = input.HoldPressesWhile([&isChanging] { return isChanging; });
    input.Post(KeyEvent{Key::Escape, true});
    input.Post(KeyEvent{Key::Escape, false});
    input.Post(KeyEvent{Key::Left, true});
    input.BeginFrame();
    EXPECT_FALSE(input.WasAnythingPressed());
    // Left's state is up to date although its press event is still kept back.
    EXPECT_TRUE(input.IsHeld(Key::Left));
    EXPECT_EQ(input.Events().size(), 1U) << "the release of Escape";
    input.BeginFrame();
    EXPECT_FALSE(input.WasPressed(Key::Escape));

    isChanging = false;
    input.Post(KeyEvent{Key::Enter, true});
    input.BeginFrame();
    EXPECT_TRUE(input.WasPressed(Key::Escape) && input.WasPressed(Key::Left) && input.WasPressed(Key::Enter));
    // The presses of Escape and Left, kept back for two frames, and then Enter.
    ASSERT_EQ(input.Events().size(), 3U);
    EXPECT_EQ(std::get<KeyEvent>(input.Events().front()).Code, Key::Escape) << "in the order they went down";
    input.BeginFrame();
    EXPECT_FALSE(input.WasAnythingPressed());
    EXPECT_TRUE(input.IsHeld(Key::Left));
}

TEST(Input, FollowsEachTouchUntilAllAreReleased) {
    Input input;
    input.Post(PointerEvent{MousePointerId, PointerPhase::Move, {5, 5}});
    input.Post(PointerEvent{1, PointerPhase::Down, {1, 1}});
    input.Post(PointerEvent{2, PointerPhase::Down, {2, 2}});
    input.Post(PointerEvent{2, PointerPhase::Move, {3, 4}});
    input.Post(PointerEvent{1, PointerPhase::Up, {1, 1}});
    input.BeginFrame();
    // Touch 1 went up, and the mouse is no touch, so touch 2 is left at its last position.
    ASSERT_EQ(input.Touches().size(), 1U);
    EXPECT_EQ(input.Touches()[0].Position, Vector2(3, 4));
    EXPECT_EQ(input.MousePosition(), Vector2(5, 5));

    input.ReleaseAll();
    input.BeginFrame();
    EXPECT_TRUE(input.Touches().empty());
    // ReleaseAll ends a touch with Cancel, not Up, and it shows after the next BeginFrame.
    EXPECT_EQ(std::get<PointerEvent>(input.Events().back()).Phase, PointerPhase::Cancel);
}

} // namespace
} // namespace vellora::engine
