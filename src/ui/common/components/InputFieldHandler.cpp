/*
 * Raises onValidate with the text when a field loses the caret and shows the answer as a tick or a
 * warning, with the error text in an optional container. Selecting the field again clears both.
 * The answer comes back through SetValid, which may also be called directly.
 */
#include "ui/common/components/InputFieldHandler.h"

#include "ui/common/Kit.h"

namespace vellora {

void InputFieldHandler::SetValid(ServiceError error) {
    _lastError = error;
    const bool failed = error != ServiceError::None;
    // With onlyShowValidationError set, a success shows neither sign.
    ShowIndicators(!failed && !onlyShowValidationError, failed);
    if (failed && errorContainer) {
        errorContainer->ShowError(error);
    }
    // Lets a verdict survive the next OnEnable, which would otherwise hide the signs at once. The
    // flag is used up there, so the enable after that clears them.
    _hasPendingStatus = true;
}

void InputFieldHandler::HideIndicators() {
    ShowIndicators(false, false);
}

void InputFieldHandler::OnEnable() {
    WhileEnabled(field->Selected.Subscribe(*this, &InputFieldHandler::OnSelect));
    WhileEnabled(field->Deselected.Subscribe(*this, &InputFieldHandler::OnDeselect));
    if (!std::exchange(_hasPendingStatus, false)) {
        HideIndicators();
    }
}

void InputFieldHandler::OnSelect() {
    HideIndicators();
    if (errorContainer) {
        // Passing the field's own last error keeps a different message, perhaps from another
        // field, on view.
        errorContainer->Hide(_lastError);
    }
}

void InputFieldHandler::OnDeselect() {
    // The field also loses the caret when its screen closes, which is no reason to judge a half-typed text.
    if (!Object().IsActiveInHierarchy()) {
        return;
    }
    // The answer may arrive after this handler is gone, so the callback holds a Ref and checks it.
    onValidate.Raise(field->Text(), [self = engine::Ref(*this)](ServiceError error) {
        if (self) {
            self->SetValid(error);
        }
    });
}

void InputFieldHandler::ShowIndicators(bool valid, bool invalid) {
    if (validIndicator) {
        validIndicator->SetActive(valid);
    }
    if (invalidIndicator) {
        invalidIndicator->SetActive(invalid);
    }
}

InputFieldHandler& ValidatedField(Parent parent, std::string name, LocalizedString placeholder) {
    auto& field = Field(parent, std::move(name), std::move(placeholder));
    // The room on the right keeps the text clear of the icons, which share one spot because they
    // are never shown together.
    field.SetPadding({Theme::Wide, 0.0f, Theme::IconSize + Theme::Loose, 0.0f});
    const auto indicator = [&](const char* objectName, const char* glyph, engine::Color color) -> auto& {
        auto& icon = Named(objectName, Icon(field, glyph, Theme::IconSize, color));
        return icon.SetAnchor(Anchor::Right, {-Theme::Wide, 0.0f}).SetShown(false).Object();
    };
    auto& handler = field.Object().Add<InputFieldHandler>(field);
    handler.validIndicator = indicator("Valid", "check-circle", Theme::Good);
    handler.invalidIndicator = indicator("Invalid", "alert-circle", Theme::Bad);
    return handler;
}

} // namespace vellora
