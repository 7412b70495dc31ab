/*
 * Picks a taunt's intro and loop by body type, and loads, hands out and releases the two as a
 * pair. `CompleteClips` copies references into the gaps, so afterwards both body types, or an
 * intro and its loop, can name the same clip.
 */
#include "progression/customization/poses/TauntCustomization.h"

namespace vellora {
namespace {

void FallBack(AnimationClipReference& reference, const AnimationClipReference& fallback) {
    if (!reference.IsSet()) {
        reference = fallback;
    }
}

} // namespace

void TauntCustomization::CompleteClips() {
    if (!MaleLoop.IsSet() && !FemaleLoop.IsSet()) {
        return;
    }
    // The order matters: an intro is borrowed from the other body type before a loop stands in for
    // it. With only `MaleLoop` set, all four end up as that loop; with `FemaleIntro` set too, both
    // intros are `FemaleIntro`.
    FallBack(MaleLoop, FemaleLoop);
    FallBack(FemaleLoop, MaleLoop);
    FallBack(MaleIntro, FemaleIntro);
    FallBack(FemaleIntro, MaleIntro);
    FallBack(MaleIntro, MaleLoop);
    FallBack(FemaleIntro, FemaleLoop);
}

bool TauntCustomization::IsLoaded(SkierBodyType bodyType) const {
    const auto [intro, loop] = GetClipRefs(bodyType);
    return (!intro->IsSet() || intro->Get()) && (!loop->IsSet() || loop->Get());
}

void TauntCustomization::LoadAssets(SkierBodyType skierType) const {
    for (const AnimationClipReference* reference : GetClipRefs(skierType)) {
        reference->Load();
    }
}

void TauntCustomization::UnloadAssets(SkierBodyType skierType) const {
    if (IsLoaded(skierType)) {
        for (const AnimationClipReference* reference : GetClipRefs(skierType)) {
            reference->Release();
        }
    }
}

TauntCustomization::Clips TauntCustomization::GetClips(SkierBodyType bodyType) const {
    const auto [intro, loop] = GetClipRefs(bodyType);
    // While one clip is still loading, the one that is ready is withheld too.
    return IsLoaded(bodyType) ? Clips{intro->Handle().Result(), loop->Handle().Result()} : Clips{};
}

std::array<const AnimationClipReference*, 2> TauntCustomization::GetClipRefs(SkierBodyType bodyType) const {
    // Any body type other than `Female` gets the male clips.
    return bodyType == SkierBodyType::Female ? std::array{&FemaleIntro, &FemaleLoop}
                                             : std::array{&MaleIntro, &MaleLoop};
}

} // namespace vellora
