#pragma once

#include "engine/widgets/Label.h"
#include "ui/common/kit/Parent.h"

namespace vellora {

/// Shows a count of missed gates, with one icon for a clean run and another for any other. Each part is optional.
class MissedFlagCounter : public engine::Component {
public:
    int MissedFlags() const { return missedFlags; }
    void SetMissedFlags(int count);
    void UpdateUI();

    engine::Ref<engine::SceneObject> missedFlagIcon;
    engine::Ref<engine::SceneObject> noMissedFlagIcon;
    engine::Ref<engine::Label> missedFlagText;

private:
    int missedFlags = 0;
};

/// A row named "MissedGates": a green or a red flag, and the count.
MissedFlagCounter& MissedGates(Parent parent, float size = Theme::NumberText.Size);

} // namespace vellora
