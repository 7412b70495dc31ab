/*
 * Links an outside identity to the current account and deals with the case that another account
 * already has it. Login starts the request, and Conclude sorts its outcome into success, cancel,
 * conflict or error. On a conflict, the recovery operation is stored in AccountConflictHandler and
 * runs when the player confirms.
 */
#include "ui/account/handlers/ProviderHandlers.h"

#include "ui/common/components/BusyOverlay.h"

namespace vellora {

void AccountConflictHandler::SetData(std::string existingAccount, Recovery onConfirmation) {
    _existingAccount = std::move(existingAccount);
    _onConfirmation = std::move(onConfirmation);
}

void AccountConflictHandler::Refresh() {
    if (existingAccountLabel) {
        existingAccountLabel->SetText(_existingAccount).SetShown(!_existingAccount.empty());
    }
}

void AccountConflictHandler::ContinueAccountRecovery() {
    // Without SetData there is nothing to run. The function is kept after use, so the player can
    // confirm again after an error.
    if (_onConfirmation) {
        _onConfirmation(BeginAction());
    }
}

void ProviderAuthenticationHandler::Login() {
    // A cancel left over from an earlier attempt would make Conclude swallow the failure of this
    // one.
    Cancelled = false;
    BusyOverlay::ShowCancelButton(GetWorld(), [self = engine::Ref(*this)] {
        if (self) {
            self->OnCancel();
        }
    });
    // A stop_source that was once asked to stop stays stopped, so every attempt needs a new one.
    TaskToCancel = std::stop_source();
    (Authentication().*promote)(newsletterToggle && newsletterToggle->IsOn(), TaskToCancel.get_token(), BeginAction());
}

void ProviderAuthenticationHandler::Conclude(const ServiceResponse& response) {
    // A link that was made in spite of the cancel is real, so the player is told.
    if (response.Success) {
        SwitchTo(phaseOnSuccess);
    } else if (Cancelled) {
        return;
    } else if (response.Conflict) {
        OfferRecovery(*response.Conflict);
    } else {
        Fail(response.ErrorCode);
    }
}

void ProviderAuthenticationHandler::OfferRecovery(const UserConflictResponse& conflict) {
    // Stored before the switch, because the conflict screen reads the name as it is activated. The
    // lambda copies the member pointer and does not capture this handler.
    accountConflictHandler->SetData(conflict.ExistingUserName, [operation = recover](auto onFinished) {
        (Authentication().*operation)(std::move(onFinished));
    });
    SwitchTo(phaseOnConflict);
}

} // namespace vellora
