#pragma once

#include "engine/widgets/controls/TextField.h"
#include "ui/common/components/ErrorContainer.h"

namespace vellora {

/// Has a field's text checked when the player leaves it, and shows the verdict.
class InputFieldHandler : public engine::Component {
public:
    using Verdict = std::function<void(ServiceError)>;

    explicit InputFieldHandler(engine::TextField& inputField) : field(inputField) {}

    engine::TextField& InputField() const { return *field; }
    void SetValid(ServiceError error);
    void HideIndicators();

    /// A listener answers through the callback, at once or later.
    Event<const std::string&, const Verdict&> onValidate;
    engine::Ref<engine::SceneObject> validIndicator;
    engine::Ref<engine::SceneObject> invalidIndicator;
    engine::Ref<ErrorContainer> errorContainer;
    bool onlyShowValidationError = false;

private:
    void OnEnable() override;
    void OnSelect();
    void OnDeselect();
    void ShowIndicators(bool valid, bool invalid);

    engine::Ref<engine::TextField> field;
    bool _hasPendingStatus = false;
    ServiceError _lastError = ServiceError::None;
};

/// A `Field` with a tick or a warning sign at its end.
InputFieldHandler& ValidatedField(Parent parent, std::string name, LocalizedString placeholder);

} // namespace vellora
