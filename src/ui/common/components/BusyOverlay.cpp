/*
 * Builds the busy screen and manages the cancel action that its button runs. The action has to be
 * stored before the overlay is enabled, since the button's visibility is decided only then.
 */
#include "ui/common/components/BusyOverlay.h"

#include "engine/scene/World.h"
#include "ui/common/Kit.h"

namespace vellora {
namespace {

struct CancelSlot {
    std::function<void()> Action;
};

} // namespace

std::function<void()>& BusyOverlay::OnCancel(engine::World& world) {
    return world.Shared<CancelSlot>().Action;
}

void BusyOverlay::ShowCancelButton(engine::World& world, std::function<void()> action) {
    OnCancel(world) = std::move(action);
}

void BusyOverlay::CancelButtonPressed() {
    // A copy, since the action usually hides the overlay, which clears the slot.
    if (const auto action = OnCancel(GetWorld())) {
        action();
    }
    // Clears the slot even if the action left the overlay open, so a second press does nothing. An
    // action that stores a successor loses it here as well.
    OnCancel(GetWorld()) = nullptr;
}

void BusyOverlay::OnEnable() {
    if (cancelButton) {
        cancelButton->SetShown(OnCancel(GetWorld()) != nullptr);
    }
}

engine::SceneObject& BusyScreen(Parent parent) {
    auto& canvas = Overlay(parent, "Busy", ScreenLayer::Busy);
    canvas.SetShown(false);
    Dimmer(canvas).Style.Fill.A = 0.85f;
    auto& column = Column(canvas, Theme::Loose).SetAlignment(Align::Center, Align::Center);
    Spinner(column, 112.0f);
    Heading(column, Text("Common: Please Wait"));
    auto& overlay = canvas.Object().Add<BusyOverlay>();
    overlay.cancelButton = CancelButton(column).OnClick(overlay, &BusyOverlay::CancelButtonPressed);
    return canvas.Object();
}

} // namespace vellora
