/*
 * Keeps a ghost's trails in step with a player setting. At the start it subscribes to changes of
 * the model and of the setting. A new model refills the two lists, of trail components and of
 * equipped objects, and both kinds of change end in SetTrailEnabled, which switches everything in
 * the lists.
 */
#include "presentation/effects/TrailDisabler.h"

#include "framework/Systems.h"
#include "framework/settings/SettingsManager.h"
#include "presentation/effects/SkierTrail.h"
#include "presentation/skier/Skier.h"
#include "progression/customization/assembly/SkierAssembler.h"

namespace vellora {

void TrailDisabler::OnStart() {
    const SettingsManager* settings = Systems::Instance() ? Systems::Instance()->SettingsManager : nullptr;
    const Skier* skier = Object().GetInParents<Skier>();
    assembler = Object().Get<SkierAssembler>();
    // On a skier that is no ghost nothing is subscribed, so its trails are left as they are.
    if (settings && assembler && skier && skier->IsGhost()) {
        WhileAlive(assembler->OnPartsChanged.Subscribe(*this, &TrailDisabler::OnSkierModelChanged));
        WhileAlive(settings->ShowOpponentTrail.ValueChanged.Subscribe(*this, &TrailDisabler::SetTrailEnabled));
        SetTrailEnabled(settings->ShowOpponentTrail.Value());
    }
}

void TrailDisabler::SetTrailEnabled(bool enable) const {
    for (const auto& trail : skierTrails) {
        if (trail) {
            trail->SetEnabled(enable);
        }
    }
    for (const auto& object : equippedTrailObjects) {
        if (object) {
            object->SetActive(enable);
        }
    }
}

void TrailDisabler::OnSkierModelChanged() {
    // Those in objects that were switched off here count too, or they would never come back.
    const auto trails = Object().GetAllInChildren<SkierTrail>(engine::Search::IncludeInactive);
    skierTrails.assign(trails.begin(), trails.end());
    if (const InstantiatedPart* part = assembler->GetInstantiatedCustomization<TrailCustomizationPart>()) {
        equippedTrailObjects = part->InstantiatedObjects;
    }
    // New parts come in a state of their own, and ValueChanged tells only of later changes, so the
    // present value is applied here.
    SetTrailEnabled(Systems::Get().SettingsManager->ShowOpponentTrail.Value());
}

} // namespace vellora
