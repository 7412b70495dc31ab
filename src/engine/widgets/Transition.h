#pragma once

#include "engine/widgets/Widget.h"

namespace vellora::engine {

/// Brings its object's widget in when it is enabled, and takes it out on request. It runs in real time, so it also
/// plays while the game is frozen.
class Transition : public Component {
public:
    struct Settings {
        /// Where the intro starts and the outro ends.
        Motion Hidden{.Opacity = 0.0f};
        float IntroSeconds = 0.3f;
        float OutroSeconds = 0.15f;
        float IntroDelay = 0.0f;
    };

    Transition() = default;
    explicit Transition(const Settings& values) : settings(values) {}

    void PlayIntro();
    /// The widget takes no pointers from now on, and stays hidden until the next intro.
    void PlayOutro();
    float OutroSeconds() const { return settings.OutroSeconds; }
    bool IsPlaying() const { return direction != Direction::None; }

    Event<> IntroFinished;
    Event<> OutroFinished;

protected:
    void OnEnable() override { PlayIntro(); }
    void OnFrame() override;

private:
    enum class Direction { None, In, Out };

    void Apply() const;

    Settings settings;
    Direction direction = Direction::None;
    float delay = 0.0f;
    /// From 0, hidden, to 1, in place.
    float progress = 1.0f;
};

} // namespace vellora::engine
