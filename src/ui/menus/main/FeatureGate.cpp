/*
 * Decides whether a locked button may be used, and shows what is missing until then. A tap on the
 * lock only records its time and feeds the tap pattern; the next frame's check does the opening.
 * The gate therefore opens by itself once its challenges are unlocked, without a tap.
 */
#include "ui/menus/main/FeatureGate.h"

#include "framework/Systems.h"
#include "progression/challenges/Manager.h"
#include "ui/challenges/ChallengeViews.h"

namespace vellora {
namespace {

// Null also while the systems or the challenges do not exist, which IsMet treats as not met, so
// the gate stays closed.
Challenges::Challenge* FindCondition(const std::string& id) {
    const Systems* systems = Systems::Instance();
    return systems && systems->Challenges ? systems->Challenges->Find(id) : nullptr;
}

bool IsMet(const std::string& id) {
    const Challenges::Challenge* condition = FindCondition(id);
    return condition && condition->IsUnlocked();
}

} // namespace

void TapPattern::Tap(const engine::Time& time) {
    if (IsUnlocked) {
        return;
    }
    if (!isTapPatternActive) {
        isTapPatternActive = true;
        numTapsInPattern = 1;
        // Set by the first tap alone, so the three seconds cover the whole pattern and not the
        // pause between two taps. Eight taps within 2.8 seconds unlock; if the eighth comes at 3.2
        // seconds, it resets the count.
        mostRecentTapPatternStart = TimeSince(time);
    } else if (mostRecentTapPatternStart.Seconds(time) <= WindowSeconds) {
        IsUnlocked = ++numTapsInPattern >= TapsToUnlock;
    } else {
        Reset();
    }
}

void TapPattern::Reset() {
    IsUnlocked = isTapPatternActive = false;
    numTapsInPattern = 0;
}

bool FeatureGate::CanPassGate(const std::vector<std::string>& conditions, const engine::Template& conditionsTemplate,
                              const vellora::TapPattern& tapPattern) {
    // An empty list counts as met, so a gate with neither conditions nor a template opens on its
    // first frame, unless only the tap pattern may open it.
    const bool areMet = !conditionsTemplate && std::all_of(conditions.begin(), conditions.end(), IsMet);
    return tapPattern.IsUnlocked || (areMet && !tapPattern.OnlyAllowUnlockViaTapPattern);
}

float FeatureGate::ConditionsMaxVisibilityDuration() const {
    const float limit = ConditionsHolderMaxVisibilityDurationSeconds;
    return limit < 0 ? std::numeric_limits<float>::infinity() : limit;
}

void FeatureGate::OnEnable() {
    // An unlock by taps lasts only until the component is enabled again.
    TapPattern.Reset();
}

void FeatureGate::OnStart() {
    FeatureToLock->SetInteractable(false);
    InstantiateConditionsIfNecessary();
}

void FeatureGate::InstantiateConditionsIfNecessary() {
    if (!ConditionsHolder || !ConditionsVisualization) {
        return;
    }
    ConditionsVisualization->SetActive(false);
    // Clears the holder first, so that a second call does not show the entries twice.
    ConditionsHolder->DestroyChildrenNow();
    if (ConditionsTemplate) {
        ConditionsHolder->Instantiate("Conditions", ConditionsTemplate);
        return;
    }
    for (const std::string& id : Conditions) {
        // Ids without a challenge get no entry, though they still keep the gate closed.
        if (Challenges::Challenge* condition = FindCondition(id)) {
            ChallengeEntry(*ConditionsHolder).PopulateProgressUpdate(*condition, -1);
        }
    }
}

void FeatureGate::OnFrame() {
    if (ConditionsHolder && ConditionsVisualization) {
        const bool isRecent = mostRecentConditionsShowTime.Seconds(GetTime()) < ConditionsMaxVisibilityDuration();
        ConditionsVisualization->SetActive(ConditionsHolder->IsActive() && isRecent);
    }
    if (IsOpen()) {
        FeatureToLock->SetInteractable(true);
        OnUnlock.Raise();
        // Comes last, as it switches off the gate's own object: the button is usable and the
        // listeners have been told by then.
        Object().SetActive(false);
    }
}

void FeatureGate::OnTap() {
    // The tap pattern is reached only past this check, so it needs a visualization too.
    if (IsOpen() || !ConditionsVisualization) {
        return;
    }
    ConditionsVisualization->SetActive(true);
    mostRecentConditionsShowTime = TimeSince(GetTime());
    if (TapPattern.UseTapPatternToUnlock) {
        TapPattern.Tap(GetTime());
    }
}

} // namespace vellora
