#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/settings/ControlType.h"

namespace vellora {

/// Makes the toggle on its object choose a control scheme.
class ControlTypeToggle final : public engine::Component {
public:
    /// Each is optional.
    struct Parts {
        engine::Ref<engine::SceneObject> WhileSelected;
        engine::Ref<engine::SceneObject> WhileNotSelected;
        /// The scheme's fine tuning, which closes when another scheme is chosen.
        engine::Ref<engine::SceneObject> AdvancedTab;
    };

    explicit ControlTypeToggle(ControlType type, Parts objects = {}) : controlType(type), parts(std::move(objects)) {}

private:
    void OnStart() override;
    void OnValueChanged(bool isOn);
    void ShowSelected(bool isOn) const;
    void ReportChoice() const;

    ControlType controlType;
    Parts parts;
};

} // namespace vellora
