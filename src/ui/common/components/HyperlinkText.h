#pragma once

#include "engine/widgets/Label.h"
#include "engine/widgets/Pointer.h"

namespace vellora {

/// Marks the links of a label and opens the one that is clicked, whose id is its address.
class HyperlinkText : public engine::Component, public engine::IPointerHandler {
public:
    /// Wraps every link in the style tag. A localised text is marked anew when the language changes.
    void SetStyleForLinks();
    void OnPointerClick(const engine::Pointer& pointer) override;

    std::string linkStyleName = "Link";
    bool autoSetOnStart = true;
    /// The label of its own object, unless this is set.
    engine::Ref<engine::Label> textField;

private:
    void OnCreate() override;
    void OnStart() override;
    void Restyle();

    engine::LocalizedString unstyled;
    std::string styled;
    Connection languageChange;
};

} // namespace vellora
