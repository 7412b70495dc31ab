#pragma once

#include "framework/phases/GamePhase.h"
#include "ui/common/kit/Parent.h"

namespace vellora {

/// Asks whether to ski the tutorial again.
class ReplayTutorialConfirmationPopup final : public engine::Component {
public:
    explicit ReplayTutorialConfirmationPopup(std::vector<GamePhase> phases)
        : gamePhasesToSetOnConfirm(std::move(phases)) {}

    void Show() { Object().SetActive(true); }
    void OnConfirm();
    void OnCancel() { Object().SetActive(false); }

private:
    std::vector<GamePhase> gamePhasesToSetOnConfirm;
};

/// A closed pop-up for the settings, while no track is loaded. Confirming closes the settings too.
ReplayTutorialConfirmationPopup& BuildReplayTutorialPopUp(Parent parent);

} // namespace vellora
