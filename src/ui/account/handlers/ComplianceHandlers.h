#pragma once

#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "framework/phases/SetGamePhase.h"
#include "ui/account/handlers/MaintenanceHandlers.h"

namespace vellora {

/// Takes the player's consent to the terms and the privacy policy, without which start-up does not go on.
class PolicyChangedHandler final : public BaseAuthHandler {
public:
    void Confirm() { Authentication().AgreeToPolicies(BeginAction()); }
    void ExitGame();
    /// Makes the deletion screen lead back here, so that it is no way around the consent.
    void OverrideDeletionBackPhase() { deleteAccountHandler->SetOverrideBackPhase(phaseOnError); }
    void OnFinished(const ServiceResponse& response) override;

    engine::Ref<DeleteAccountHandler> deleteAccountHandler;

private:
    void Conclude(const ServiceResponse& response) override;
};

/// Follows the links "terms", "privacy" and "account" in the label of its object.
class PolicyLinkHandler final : public engine::Component, public engine::IPointerHandler {
public:
    void OnPointerClick(const engine::Pointer& eventData) override;
    void OpenTermsOfUse();
    void OpenPrivacyPolicy();
    void OpenAccountPage();

    /// Flipped by a click beside the links.
    engine::Ref<engine::Toggle> toggle;
    engine::Ref<SetGamePhase> gamePhaseToSet;

private:
    void OnCreate() override { _textComponent = Object().Get<engine::Label>(); }
    void OpenServicePage(const char* path);

    engine::Ref<engine::Label> _textComponent;
};

/// Lets the player go on only when both boxes are ticked.
class PolicyToggleHolder final : public engine::Component {
public:
    PolicyToggleHolder(engine::Toggle& terms, engine::Toggle& privacy, engine::Button& proceed)
        : termsToggle(terms), privacyToggle(privacy), continueWithConsentButton(proceed) {}

    void Refresh() { continueWithConsentButton->SetInteractable(termsToggle->IsOn() && privacyToggle->IsOn()); }

private:
    void OnEnable() override;

    engine::Ref<engine::Toggle> termsToggle;
    engine::Ref<engine::Toggle> privacyToggle;
    engine::Ref<engine::Button> continueWithConsentButton;
};

class RequiredAppUpdateHandler final : public engine::Component {
public:
    void UpdateApp();
    void ExitGame();
};

} // namespace vellora
