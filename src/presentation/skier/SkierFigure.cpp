/*
 * Puts together a skier's figure from the world's kit and assets: an assembler that is given a rig
 * template for each body and the default parts, plus the components that work beside it. The kit
 * names the default items by id, and each is loaded and placed in its slot while the figure is
 * being built. The shadow follows the assembler's rig changes.
 */
#include "presentation/skier/SkierFigure.h"

#include "engine/render/ProjectedShadow.h"
#include "engine/scene/World.h"
#include "presentation/skier/SkierKit.h"
#include "presentation/skier/figure/SkierRig.h"
#include "progression/customization/assembly/CustomizationSetter.h"
#include "progression/customization/poses/CustomizationHighlights.h"
#include "progression/customization/poses/SkierFinishAnimation.h"

namespace vellora {
namespace {

using namespace engine;

// The body type is captured by value, because the template runs after this function has returned.
Template RigOf(SkierBodyType bodyType) {
    return [bodyType](SceneObject& rig) { BuildSkierRig(rig, bodyType); };
}

template <typename Kind>
void Wear(std::shared_ptr<const Kind>& slot, Assets& assets, const std::string& id) {
    // An item of another kind than the slot's casts to null and leaves the slot empty.
    slot = std::dynamic_pointer_cast<const Kind>(assets.LoadNow<ItemDefinition>(id).Result());
}

} // namespace

void BuildSkierFigure(SceneObject& root, FigureTrail trail) {
    auto& assets = root.GetWorld().Use<Assets>();
    const DefaultPlayerLoadout& defaults = SkierKit::Of(root.GetWorld())->Defaults;
    auto& assembler = root.Add<SkierAssembler>(RigOf(SkierBodyType::Male), RigOf(SkierBodyType::Female));
    Wear(assembler.Gloves, assets, defaults.GlovesGUID);
    Wear(assembler.Goggles, assets, defaults.GogglesGUID);
    Wear(assembler.Head, assets, defaults.HeadGUID);
    Wear(assembler.Helmet, assets, defaults.HelmetGUID);
    Wear(assembler.Ski, assets, defaults.SkisGUID);
    Wear(assembler.Suit, assets, defaults.SuitGUID);
    if (trail == FigureTrail::On) {
        Wear(assembler.Trail, assets, defaults.TrailGUID);
    }
    root.Add<CustomizationSetter>().TrailEnabled = trail == FigureTrail::On;
    root.Add<CustomizationAnimatorOverrideReferencer>();
    auto& shadow = root.Add<ProjectedShadow>();
    // The handler holds a reference to the shadow, so the subscription is tied to the shadow's
    // life and not to the assembler's.
    shadow.WhileAlive(assembler.CurrentRigChanged.Subscribe([&shadow](SceneObject* rig) {
        // Every rig has its own hips, so the old centre must not outlive a change; it is null
        // while there is no rig.
        shadow.Center = rig ? rig->Find(Skeleton::NameOf(Skeleton::Index(Joint::Hips))) : nullptr;
    }));
}

SkierFinishAnimation& AddFinishPoses(SceneObject& figure) {
    const auto kit = SkierKit::Of(figure.GetWorld());
    return figure.Add<SkierFinishAnimation>(kit->FinishController, kit->Clips["cheer_intro"], kit->Clips["cheer_loop"]);
}

} // namespace vellora
