/*
 * Runs a confirmation dialog: showing it stores two actions, and each button starts its action as
 * a task behind the busy overlay. The result of that task decides whether the pop-up closes, shows
 * an error or just stays open. An empty action closes it directly.
 */
#include "ui/common/components/ConfirmationPopUpHandler.h"

#include "base/Console.h"
#include "presentation/audio/AudioEventEmitter.h"
#include "presentation/audio/Sounds.h"
#include "ui/common/Kit.h"
#include "ui/common/components/BusyOverlay.h"

namespace vellora {

void ConfirmationPopUpHandler::Show(Action onConfirmation, Action onCancel) {
    _onConfirmation = std::move(onConfirmation);
    _onCancel = std::move(onCancel);
    // Set before the object is activated, because OnStart hides a pop-up that is not meant to be
    // open.
    _shouldBeOpen = true;
    if (errorContainer) {
        errorContainer->Hide();
    }
    SetBusy(false);
    Object().SetActive(true);
}

void ConfirmationPopUpHandler::Hide() {
    Object().SetActive(false);
    _shouldBeOpen = false;
}

void ConfirmationPopUpHandler::Confirm() {
    WhileAlive(Run(_onConfirmation, true));
}

void ConfirmationPopUpHandler::Cancel() {
    // Cancelling a pop-up that is already closed does not run the action.
    if (_shouldBeOpen) {
        WhileAlive(Run(_onCancel, false));
    }
}

void ConfirmationPopUpHandler::SetBusy(bool isBusy) {
    if (busyOverlay) {
        busyOverlay->SetActive(isBusy);
    }
}

void ConfirmationPopUpHandler::OnStart() {
    if (!_shouldBeOpen) {
        Hide();
    }
}

// The action is taken by value, so the coroutine owns its own copy. A new call of Show may then
// replace the stored one while the task still uses what the callable captured.
engine::Task<> ConfirmationPopUpHandler::Run(Action action, bool isConfirmation) {
    if (!action) {
        Hide();
        co_return;
    }
    SetBusy(true);
    // Stays at its defaults if the action throws: Hide is false and the code is None, so the
    // exception is reported, the overlay goes away and the pop-up remains open for another try.
    ConfirmationResult result;
    try {
        result = co_await action();
    } catch (...) {
        Console::ReportCurrentException(Object().Path());
    }
    SetBusy(false);
    Conclude(result, isConfirmation);
}

void ConfirmationPopUpHandler::Conclude(const ConfirmationResult& result, bool isConfirmation) {
    // Hide takes precedence, so an error code that comes with it is not shown. The confirm sound
    // plays only here, once the action has succeeded in closing the pop-up, and not for a cancel.
    if (result.Hide) {
        if (isConfirmation && SoundOnConfirm) {
            SoundOnConfirm->Play();
        }
        Hide();
    } else if (result.ErrorCode != ServiceError::None) {
        if (errorContainer) {
            errorContainer->ShowError(result.ErrorCode);
        }
        if (SoundOnError) {
            SoundOnError->Play();
        }
    }
}

ConfirmationCard ConfirmationPopUp(Parent parent, std::string name, LocalizedString title, LocalizedString confirmText,
                                   ConfirmationKind kind) {
    auto& canvas = Overlay(parent, std::move(name), ScreenLayer::Dialog);
    canvas.SetShown(false);
    auto& handler = canvas.Object().Add<ConfirmationPopUpHandler>();
    const PopUpCard card = PopUp(canvas, std::move(title));
    auto& question = Column(card.Body, Theme::Wide);
    handler.errorContainer = ErrorBox(card.Body);
    handler.busyOverlay = BusyScreen(canvas);
    handler.SoundOnConfirm = canvas.Object().Add<AudioEventEmitter>(Sounds::Confirm);
    handler.SoundOnConfirm->fireAndForget = true;
    handler.SoundOnError = canvas.Object().Add<AudioEventEmitter>(Sounds::Error);
    CancelButton(card.Buttons).OnClick(handler, &ConfirmationPopUpHandler::Cancel);
    auto& confirm = kind == ConfirmationKind::Destructive
                        ? DangerButton(card.Buttons, "Confirm", std::move(confirmText))
                        : PrimaryButton(card.Buttons, "Confirm", std::move(confirmText));
    confirm.OnClick(handler, &ConfirmationPopUpHandler::Confirm);
    return {handler, question};
}

} // namespace vellora
