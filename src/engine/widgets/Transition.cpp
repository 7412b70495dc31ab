/*
 * Moves `progress` between hidden and in place each frame, and turns it into a motion and pointer
 * blocking on the object's widget.
 */
#include "engine/widgets/Transition.h"

namespace vellora::engine {

void Transition::PlayIntro() {
    direction = Direction::In;
    delay = settings.IntroDelay;
    // Applied at once, so the widget is already hidden during the delay.
    progress = 0.0f;
    Apply();
}

void Transition::PlayOutro() {
    // Progress is kept, so an interrupted intro turns back from where it was: from 0.4, an outro
    // of 0.15 seconds takes 0.06.
    direction = Direction::Out;
    delay = 0.0f;
    Apply();
}

void Transition::OnFrame() {
    const float delta = GetTime().RealDelta;
    if (!IsPlaying() || (delay -= delta) > 0.0f) {
        return;
    }
    const bool entering = direction == Direction::In;
    const float seconds = entering ? settings.IntroSeconds : settings.OutroSeconds;
    const float goal = entering ? 1.0f : 0.0f;
    progress = seconds > 0.0f ? MoveTowards(progress, goal, delta / seconds) : goal;
    // Runs while the direction is still set, so a finished outro leaves the widget ignoring
    // pointers.
    Apply();
    if (progress == goal) {
        // Cleared before the event, so a listener can start the next transition.
        direction = Direction::None;
        (entering ? IntroFinished : OutroFinished).Raise();
    }
}

void Transition::Apply() const {
    if (auto* widget = Object().Get<Widget>()) {
        // Slows towards the place of rest: at half the progress only 0.125 of the hidden offset is
        // left.
        const float away = (1.0f - progress) * (1.0f - progress) * (1.0f - progress);
        const Motion& hidden = settings.Hidden;
        widget->SetMotion({hidden.Offset * away, Lerp(1.0f, hidden.Scale, away), Lerp(1.0f, hidden.Opacity, away)});
        widget->SetIgnoresPointers(direction == Direction::Out);
    }
}

} // namespace vellora::engine
