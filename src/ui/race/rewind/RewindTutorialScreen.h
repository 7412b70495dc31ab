#pragma once

#include "engine/widgets/Transition.h"

namespace vellora {

/// Pages through an explanation over the rewind screen, one page for each key or touch. Its object is active from
/// the first page until the last one has left.
class RewindTutorialScreen : public engine::Component {
public:
    /// Each page is the transition on that page's object.
    using Pages = std::vector<engine::Ref<engine::Transition>>;

    void ShowRewindExplanation() { Show(rewindExplanationScreens); }
    void ShowContinueExplanation() { Show(continueExplanationScreens); }
    void ShowNextExplanationScreen();

    Pages rewindExplanationScreens;
    Pages continueExplanationScreens;
    /// Real seconds for which a new page holds input back, as the player is probably still steering: a key pressed
    /// meanwhile turns the page when they are over.
    float inputBlockDuration = 1.0f;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    void Show(const Pages& pages);
    /// Null outside the explanation.
    engine::Transition* PageAt(int step) const;
    void HidePagesThatHaveLeft();

    Pages currentExplanationScreens;
    int currentScreenStep = 0;
    float timer = 0.0f;
};

} // namespace vellora
