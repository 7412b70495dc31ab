#pragma once

#include "engine/widgets/Transition.h"

namespace vellora {

/// Shows the one of a lesson's pages that fits the player's controls.
class TutorialInputScreenSwitcher final : public engine::Component {
public:
    struct InputPage {
        engine::Ref<engine::SceneObject> Screen;
        engine::Ref<engine::Transition> Animator;
        engine::Ref<engine::Transition> Dimmer;
    };

    void ShowScreen();
    /// The page fades away, and its object stays active.
    void HideScreen();

    InputPage Keys;
    /// Also for every scheme that has no page of its own.
    InputPage Tilt;
    /// By the thumb that steers.
    InputPage ThumbLeft;
    InputPage ThumbRight;

private:
    void OnDisable() override;
    const InputPage& CurrentPage() const;
};

} // namespace vellora
