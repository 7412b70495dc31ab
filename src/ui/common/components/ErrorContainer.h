#pragma once

#include "engine/widgets/Label.h"
#include "services/backend/ServiceResponse.h"
#include "ui/common/kit/Parent.h"

namespace vellora {

struct ServiceErrorLocalizationMapping {
    ServiceError Error = ServiceError::None;
    engine::LocalizedString LocalizedString;
};

/// What the player is told for each error.
struct ServiceErrorLocalization {
    /// The game's texts, in content/strings/UI/errors.toml.
    static ServiceErrorLocalization Standard();

    /// The fallback for an error without a mapping.
    const LocalizedString& Get(ServiceError error) const;

    std::vector<ServiceErrorLocalizationMapping> Mappings;
    LocalizedString fallbackString;
};

/// Shows its object, with an error's text, until it is told to hide.
class ErrorContainer : public engine::Component {
public:
    void ShowError(ServiceError error);
    void Hide() { Object().SetActive(false); }
    /// Only when that is the error that was shown last.
    void Hide(ServiceError only);

    engine::Ref<engine::Label> text;
    ServiceErrorLocalization localizationMapping = ServiceErrorLocalization::Standard();

private:
    ServiceError _lastError = ServiceError::None;
};

/// A red box named "Error", hidden at first.
ErrorContainer& ErrorBox(Parent parent);

} // namespace vellora
