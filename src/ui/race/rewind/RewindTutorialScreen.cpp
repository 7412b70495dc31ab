/*
 * Turns pages on a step counter: Show picks a page list and starts at step 0, a press moves on by
 * one, and each frame checks whether the page before the current one has left. Activating the
 * object runs OnEnable, which restarts the input block and shows the current page alone. Past the
 * last page, the object switches itself off.
 */
#include "ui/race/rewind/RewindTutorialScreen.h"

#include "engine/input/Input.h"

namespace vellora {

void RewindTutorialScreen::Show(const Pages& pages) {
    // Off first, so that OnEnable runs again with the new pages even if an explanation is already
    // showing.
    Object().SetActive(false);
    currentExplanationScreens = pages;
    currentScreenStep = 0;
    Object().SetActive(true);
}

void RewindTutorialScreen::ShowNextExplanationScreen() {
    timer = 0.0f;
    // The step rises here, so the lookup below finds the following page; after the last one it
    // finds null, and only the outro remains.
    if (engine::Transition* leaving = PageAt(currentScreenStep++)) {
        leaving->PlayOutro();
    }
    if (engine::Transition* next = PageAt(currentScreenStep)) {
        next->Object().SetActive(true);
    }
}

void RewindTutorialScreen::OnCreate() {
    WhileAlive(
        Use<engine::Input>().HoldPressesWhile([this] { return IsActiveAndEnabled() && timer < inputBlockDuration; }));
}

void RewindTutorialScreen::OnEnable() {
    timer = 0.0f;
    for (const Pages* pages : {&rewindExplanationScreens, &continueExplanationScreens}) {
        for (const auto& page : *pages) {
            page->Object().SetActive(page.Get() == PageAt(currentScreenStep));
        }
    }
}

void RewindTutorialScreen::OnFrame() {
    if (timer < inputBlockDuration) {
        timer += GetTime().RealDelta;
    } else if (Use<engine::Input>().WasAnythingPressed()) {
        ShowNextExplanationScreen();
    }
    HidePagesThatHaveLeft();
}

engine::Transition* RewindTutorialScreen::PageAt(int step) const {
    const bool exists = step >= 0 && step < std::ssize(currentExplanationScreens);
    return exists ? currentExplanationScreens[static_cast<std::size_t>(step)].Get() : nullptr;
}

void RewindTutorialScreen::HidePagesThatHaveLeft() {
    engine::Transition* previous = PageAt(currentScreenStep - 1);
    if (previous && previous->IsActiveAndEnabled() && previous->IsPlaying()) {
        return;
    }
    if (previous) {
        previous->Object().SetActive(false);
    }
    if (!PageAt(currentScreenStep)) {
        Object().SetActive(false);
    }
}

} // namespace vellora
