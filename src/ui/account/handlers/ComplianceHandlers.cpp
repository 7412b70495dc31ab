/*
 * Handles consent to changed policies, the links beside it and the required update. Consent runs
 * as an account action on BaseAuthHandler, with compliance checks added around its answer, while
 * the other classes react directly to clicks and toggles.
 */
#include "ui/account/handlers/ComplianceHandlers.h"

#include "engine/Application.h"
#include "framework/Systems.h"
#include "services/Services.h"
#include "services/backend/rest/Endpoints.h"
#include "services/phases/ComplianceCheckComponent.h"

namespace vellora {

void PolicyChangedHandler::ExitGame() {
    Use<engine::Application>().Quit();
}

void PolicyChangedHandler::OnFinished(const ServiceResponse& response) {
    // This only starts the delay, so the check below is asked for while the busy screen still
    // shows, before Conclude runs.
    BaseAuthHandler::OnFinished(response);
    Systems::Get().ComplianceCheck->Check();
}

void PolicyChangedHandler::Conclude(const ServiceResponse& response) {
    BaseAuthHandler::Conclude(response);
    // A check that still wants consent has asked for the screen that is now closing, and start-up would wait for good.
    ComplianceCheckComponent& compliance = *Systems::Get().ComplianceCheck;
    if (response.Success && !compliance.IsReady()) {
        compliance.Check();
    }
}

void PolicyLinkHandler::OnPointerClick(const engine::Pointer& eventData) {
    const std::optional<std::string> link = _textComponent->LinkAt(eventData.Position);
    // A click beside the links gives no link and goes on to the toggle, as if the player had
    // clicked the box. A link with another name does nothing.
    if (link == "terms") {
        OpenTermsOfUse();
    } else if (link == "privacy") {
        OpenPrivacyPolicy();
    } else if (link == "account") {
        OpenAccountPage();
    } else if (!link && toggle) {
        toggle->OnPointerClick(eventData);
    }
}

void PolicyLinkHandler::OpenTermsOfUse() {
    OpenServicePage(Endpoints::Terms);
}

void PolicyLinkHandler::OpenPrivacyPolicy() {
    OpenServicePage(Endpoints::Privacy);
}

void PolicyLinkHandler::OpenAccountPage() {
    if (gamePhaseToSet) {
        gamePhaseToSet->Set();
    }
}

void PolicyLinkHandler::OpenServicePage(const char* path) {
    // The path is appended as it is, so any slash between the two must come from one of them.
    Use<engine::Platform>().OpenUrl(Systems::Get().Services->ServicesConfig().ServicesEndpoint + path);
}

void PolicyToggleHolder::OnEnable() {
    for (const auto& toggle : {termsToggle, privacyToggle}) {
        WhileEnabled(toggle->ValueChanged.Subscribe([this](bool) { Refresh(); }));
    }
    // The boxes may have changed while nothing was subscribed, so the button is set anew on each
    // enabling.
    Refresh();
}

void RequiredAppUpdateHandler::UpdateApp() {
    Use<engine::Platform>().OpenUrl(Systems::Get().Config.AppStoreUrl.Value());
}

void RequiredAppUpdateHandler::ExitGame() {
    Use<engine::Application>().Quit();
}

} // namespace vellora
