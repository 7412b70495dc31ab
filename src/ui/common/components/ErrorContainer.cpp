/*
 * Turns a service error into localised text and shows it in a red box that starts hidden. ErrorBox
 * builds the box and puts the ErrorContainer on the box's own object, so showing or hiding the
 * container switches the icon and the text together. ShowError remembers its error, which lets a
 * later Hide for one error leave a different message standing.
 */
#include "ui/common/components/ErrorContainer.h"

#include "ui/common/Kit.h"

namespace vellora {

ServiceErrorLocalization ServiceErrorLocalization::Standard() {
    using enum ServiceError;
    // The braces follow the order of the struct: first the mappings, then the fallback that Get
    // returns for an error not listed here.
    return {{{InventoryInsufficientShards, Text("Error: Insufficient Shards")},
             {InventoryPurchaseFailed, Text("Error: Purchase Failed")},
             {InventoryPurchaseOffline, Text("Error: Purchase Offline")},
             {AuthenticationDisplayNameRequirementsFailed, Text("Error: Name Requirements")},
             {AuthenticationDisplayNameNotAvailable, Text("Error: Name Taken")},
             {AuthenticationEmailInvalid, Text("Error: Email Invalid")},
             {AuthenticationGoogleLoginFailed, Text("Error: Google Login")},
             {AuthenticationAppleLoginFailed, Text("Error: Apple Login")},
             {AuthenticationPasswordRequirementsFailed, Text("Error: Password Requirements")},
             {AuthenticationAccountDeletionFailed, Text("Error: Account Deletion")},
             {AuthenticationPolicyAgreementFailed, Text("Error: Policy Agreement")},
             {AuthenticationAlreadyCurrentDisplayName, Text("Error: Name Unchanged")},
             {PlayFabInvalidParams, Text("Error: Invalid Input")},
             {PlayFabEmailAddressNotAvailable, Text("Error: Email Taken")},
             {PlayFabAccountNotFound, Text("Error: Account Not Found")},
             {PlayFabInvalidEmailOrPassword, Text("Error: Wrong Credentials")}},
            Text("Error: Generic")};
}

const LocalizedString& ServiceErrorLocalization::Get(ServiceError error) const {
    // The first match wins, so a second mapping for the same error has no effect. The returned
    // reference points into this object and must not outlive it or a change to its mappings.
    const auto found = std::find_if(Mappings.begin(), Mappings.end(), [&](const auto& m) { return m.Error == error; });
    return found == Mappings.end() ? fallbackString : found->LocalizedString;
}

void ErrorContainer::ShowError(ServiceError error) {
    _lastError = error;
    if (text) {
        text->SetText(localizationMapping.Get(error));
    }
    Object().SetActive(true);
}

void ErrorContainer::Hide(ServiceError only) {
    // If InventoryPurchaseFailed was shown last, a call with AuthenticationEmailInvalid leaves the
    // box open.
    if (_lastError == only) {
        Hide();
    }
}

ErrorContainer& ErrorBox(Parent parent) {
    auto& box = Tile(parent, "Error");
    box.SetShown(false).SetSpacing(Theme::Gap);
    box.Style = {.Fill = Theme::Bad.WithAlpha(0.18f), .Radius = Theme::Radius, .BorderWidth = 2, .Border = Theme::Bad};
    PopIn(box, 0.97f);
    Icon(box, "alert-circle", Theme::IconSize, Theme::Bad);
    auto& container = box.Object().Add<ErrorContainer>();
    container.text = Note(box).SetColor(Theme::Ice);
    container.text->SetGrow();
    return container;
}

} // namespace vellora
