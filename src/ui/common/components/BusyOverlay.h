#pragma once

#include "engine/widgets/controls/Button.h"
#include "ui/common/kit/Parent.h"

namespace vellora {

/// Covers the screen while the game waits for an answer.
class BusyOverlay : public engine::Component {
public:
    /// The one cancel action of the whole game. It is dropped when it has run, and when any overlay is hidden.
    static std::function<void()>& OnCancel(engine::World& world);
    /// Gives the next overlay that is shown a cancel button.
    static void ShowCancelButton(engine::World& world, std::function<void()> action);

    void CancelButtonPressed();

    engine::Ref<engine::Button> cancelButton;

private:
    void OnEnable() override;
    void OnDisable() override { OnCancel(GetWorld()) = nullptr; }
};

/// A spinner over everything, with a `BusyOverlay`. It is inactive at first: activate the object to show it.
engine::SceneObject& BusyScreen(Parent parent);

} // namespace vellora
