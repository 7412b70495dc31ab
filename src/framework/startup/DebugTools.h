/*
 * Toggles the two debug panels by flipping each object's own active flag, so no second copy of
 * that state is kept here. The build's VELLORA_RETAIL constant decides only whether the button
 * shows, and start-up leaves both panels as the scene has them.
 */
#pragma once

#include "engine/scene/SceneObject.h"

namespace vellora {

/// Switches the debug overlay's panels. A retail build hides the button that leads to them.
class DebugTools final : public engine::Component {
public:
    DebugTools(engine::SceneObject& debugUI, engine::SceneObject& debugButton, engine::SceneObject& performanceInfoUI)
        : debugUI(debugUI), debugButton(debugButton), performanceInfoUI(performanceInfoUI) {}

    void SetDebugUIVisibility(bool visible) { debugUI->SetActive(visible); }
    void OnDebugButtonPressed() { SetDebugUIVisibility(!debugUI->IsActive()); }

    void OnTogglePerformanceInfoButtonPressed() {
        performanceInfoUI->SetActive(!performanceInfoUI->IsActive());
        // The debug panel closes whether the performance panel was just shown or hidden.
        SetDebugUIVisibility(false);
    }

private:
    void OnStart() override { debugButton->SetActive(!VELLORA_RETAIL); }

    engine::Ref<engine::SceneObject> debugUI;
    engine::Ref<engine::SceneObject> debugButton;
    engine::Ref<engine::SceneObject> performanceInfoUI;
};

} // namespace vellora
