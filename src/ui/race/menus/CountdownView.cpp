/*
 * Builds the countdown screen and hands `CountdownMenuHandler` the strings, widgets and sound that
 * it drives while the screen is up.
 */
#include "presentation/audio/AudioEventEmitter.h"
#include "presentation/audio/Sounds.h"
#include "ui/common/Kit.h"
#include "ui/race/RaceScreens.h"
#include "ui/race/menus/CountdownMenuHandler.h"

namespace vellora {

void BuildCountdownView(engine::SceneObject& root) {
    auto& screen = RaceScreen(root, "Countdown", {Phases::Race::RaceStarting, Phases::Race::RaceCountdown});
    auto& countdown = screen.Object().Add<CountdownMenuHandler>();
    // The strings share the duration equally: with the handler's defaults a step lasts 1 s at the
    // start of a race (3 s / 3) and 0.5 s after a pause (1.5 s / 3).
    countdown.CountdownStrings = {Text("Countdown: 3"), Text("Countdown: 2"), Text("Countdown: 1")};
    countdown.GoString = Text("Countdown: Go");
    countdown.countdown = screen.Object().Add<AudioEventEmitter>(Sounds::Countdown);
    countdown.countdown->fireAndForget = true;

    // Above the skier's head, so that the course ahead stays in view.
    auto& middle = Stack(screen).SetAnchor(Anchor::Center, {0.0f, 216.0f}).SetAlignment(Align::Center, Align::Center);
    const engine::BoxStyle disc{
        .Fill = Theme::PlateBox.Fill, .Radius = engine::BoxStyle::Round, .BorderWidth = 8, .Border = Theme::Ice};
    // The handler fades and scales this panel, and the number inside goes with it. Both labels
    // start empty and get their text during the count.
    countdown.Step = Panel(middle, disc, "Step").SetSize(240.0f, 240.0f);
    countdown.CountdownText = Label(*countdown.Step, {}, Theme::DisplayText.Sized(168)).SetTextAlign(Align::Center);
    countdown.Go = Panel(middle, Theme::PrimaryBox, "Go").SetPadding({64.0f, Theme::Gap});
    countdown.GoText = Label(*countdown.Go, {}, Theme::DisplayText.Sized(152));
    PopIn(*countdown.Go, 1.8f);
}

} // namespace vellora
