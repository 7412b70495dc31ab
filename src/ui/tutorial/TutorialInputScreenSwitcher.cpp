/*
 * Plays the screen, animator and dimmer of one page together, chosen from the current control
 * type. The choice is made anew on each call, and for thumb controls it also depends on the
 * setting for the steering thumb. Disabling goes through all four pages instead of asking which
 * one is current.
 */
#include "ui/tutorial/TutorialInputScreenSwitcher.h"

#include "framework/Systems.h"
#include "framework/settings/SettingsManager.h"
#include "race/controls/MobileInput.h"

namespace vellora {

void TutorialInputScreenSwitcher::ShowScreen() {
    const InputPage& page = CurrentPage();
    page.Screen->SetActive(true);
    page.Animator->PlayIntro();
    page.Dimmer->PlayIntro();
}

void TutorialInputScreenSwitcher::HideScreen() {
    const InputPage& page = CurrentPage();
    page.Dimmer->PlayOutro();
    page.Animator->PlayOutro();
}

void TutorialInputScreenSwitcher::OnDisable() {
    // A page that stayed active would play its intro again along with this object.
    for (const InputPage* page : {&Keys, &Tilt, &ThumbLeft, &ThumbRight}) {
        // An unset page is skipped here, but the page for the controls in use needs all three of
        // its parts.
        if (page->Screen) {
            page->Screen->SetActive(false);
        }
    }
}

const TutorialInputScreenSwitcher::InputPage& TutorialInputScreenSwitcher::CurrentPage() const {
    switch (MobileInput::Of(GetWorld()).CurrentControlType()) {
        case ControlType::Buttons: return Keys;
        case ControlType::ThumbControls:
            return Systems::Get().SettingsManager->ThumbControlsSteerWithLeftThumb.Value() ? ThumbLeft : ThumbRight;
        default: return Tilt;
    }
}

} // namespace vellora
