/*
 * Renames or deletes the account and quits the game afterwards. Both requests take their callback
 * from BeginAction, and the answer to a rename comes back through OnFinished. Two one-shot
 * members, _keepInput and overrideBackPhase, are cleared by the same std::exchange that reads
 * them.
 */
#include "ui/account/handlers/MaintenanceHandlers.h"

#include "engine/Application.h"
#include "framework/Systems.h"
#include "progression/profile/PlayerProfileManager.h"
#include "services/analytics/AllEvents.h"
#include "ui/account/handlers/EmailHandlers.h"

namespace vellora {

void ChangeDisplayNameHandler::ValidateDisplayName(const std::string& value,
                                                   const InputFieldHandler::Verdict& callback) {
    EmailRegistrationHandler::ValidateDisplayName(value, callback);
}

void ChangeDisplayNameHandler::Refresh() {
    if (!std::exchange(_keepInput, false)) {
        displayNameField->InputField().SetText(Systems::Get().PlayerProfileManager->GetPlayerDisplayName());
    }
}

void ChangeDisplayNameHandler::ChangeDisplayName() {
    const std::string name = displayNameField->InputField().Text();
    // Taken before the comparison, so that an unchanged name ends through the same callback as an
    // answer from the service.
    const IAuthentication::OnFinished onFinished = BeginAction();
    if (name == Systems::Get().PlayerProfileManager->GetPlayerDisplayName()) {
        onFinished(ServiceResponse::Succeeded());
        return;
    }
    // Set before the request goes out, so that the next Refresh leaves the typed name in the field
    // even if the answer comes at once.
    _keepInput = true;
    Authentication().ChangeDisplayName(name, onFinished);
}

// Leaves the typed text alone, since Refresh decides what the field shows.
void ChangeDisplayNameHandler::Reset() {
    BaseAuthHandler::Reset();
    displayNameField->HideIndicators();
}

void ChangeDisplayNameHandler::OnFinished(const ServiceResponse& response) {
    using enum ServiceError;
    MarkOn(displayNameField, response,
           {AuthenticationDisplayNameRequirementsFailed, AuthenticationDisplayNameNotAvailable});
    BaseAuthHandler::OnFinished(response);
}

void DeleteAccountHandler::DeleteAccount() {
    Authentication().DeletePlayerAccount(BeginAction());
    AllEvents::AccountDelete();
}

void DeleteAccountHandler::Back() {
    // The override serves one Back. If it was NewPolicy, this call leads there and the following
    // one to defaultBackPhase.
    SwitchTo(std::exchange(overrideBackPhase, std::nullopt).value_or(defaultBackPhase));
}

void AccountDeletionSuccessHandler::ExitGame() {
    Use<engine::Application>().Quit();
}

} // namespace vellora
