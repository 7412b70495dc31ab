/*
 * Puts the season title into a label on each enable, and leaves the text alone when the label, its
 * variable or an active season is absent.
 */
#include "progression/seasons/SeasonTitleLoader.h"

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "framework/Systems.h"
#include "progression/seasons/SeasonManager.h"

namespace vellora {

void SeasonTitleLoader::OnEnable() {
    auto* label = Object().Get<engine::Label>();
    const SeasonManager* seasons = Systems::Get().SeasonManager;
    // An active season also means that GetSeason is not null below.
    if (label && label->Source().Find(Variable) && seasons && seasons->IsSeasonActive()) {
        label->SetVariable(Variable, seasons->GetSeason()->Title);
    }
}

} // namespace vellora
