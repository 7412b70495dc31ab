/*
 * Small components that copy the state of the race into widgets frame by frame. The ShowWhile
 * classes supply only a condition, and the base switches the object accordingly. MissedGateNotice
 * works from an event instead: a miss fills secondsLeft, and OnFrame shows the notice until that
 * has run out.
 */
#include "ui/race/hud/RaceDisplays.h"

#include "framework/tracks/TrackList.h"
#include "framework/util/Formats.h"
#include "framework/util/Labels.h"
#include "presentation/RaceVisualUtils.h"
#include "race/SimulationManager.h"
#include "ui/race/controls/ControlWidgets.h"

namespace vellora {

void SpeedScript::OnFrame() {
    if (speedDisplay) {
        // With the defaults, 80 km/h fills 0.5 of the dial, a standstill 0.075 and 160 km/h or
        // more 0.906. A top speed of zero or less counts as a full dial and avoids the division.
        const float ratio = topSpeedInKph > 0.0f ? RaceVisualUtils::GetPlayerSpeedInKph() / topSpeedInKph : 1.0f;
        speedDisplay->SetFillAmount(std::clamp(ratio, minFill, maxFill));
    }
}

void ShowWhile::OnFrame() {
    if (shown) {
        shown->SetActive(Holds());
    }
}

bool SpeedlinesScript::Holds() const {
    return RaceVisualUtils::GetPlayerSpeedInKph() >= minSpeedInKph;
}

void MissedGateNotice::OnEnable() {
    if (const SimulationManager* host = SimulationManager::Instance()) {
        WhileEnabled(host->GetEventDelegates(false).OnFlagMissed.Subscribe([this](const FlagMissedEvent&) {
            // A second miss during the notice starts the full duration again and does not add to
            // it.
            secondsLeft = duration;
            // Shown afresh, so that it pops in again for a second miss.
            if (shown) {
                shown->SetActive(false);
            }
        }));
    }
    // Brings the object in line at once: with no time left, the notice starts hidden.
    OnFrame();
}

void MissedGateNotice::OnDisable() {
    // The moment is over when the race leaves the screen: a restart, a crash or a pause. Kept, it would call out a
    // gate that the next run never missed.
    secondsLeft = 0.0f;
    if (shown) {
        shown->SetActive(false);
    }
}

void MissedGateNotice::OnFrame() {
    if (shown) {
        // Shown before the time is taken off, so even a frame longer than the duration shows the
        // notice once.
        shown->SetActive(secondsLeft > 0.0f);
    }
    secondsLeft = std::max(secondsLeft - static_cast<float>(GetTime().Delta), 0.0f);
}

bool OutsideTrackWarningScript::Holds() const {
    return RaceVisualUtils::IsOutsideTrack(false);
}

bool BrakeIndicatorScript::Holds() const {
    // Braking is the negative half of the throttle axis.
    return HeldControls::Of(GetWorld()).Throttle < 0.0f;
}

void RaceProgressionScript::OnFrame() {
    if (playerProgressionSlider) {
        playerProgressionSlider->SetValue(RaceVisualUtils::GetProgress(false));
    }
    if (opponentProgressionSlider) {
        const SimulationManager* host = SimulationManager::Instance();
        opponentProgressionSlider->SetValue(RaceVisualUtils::GetProgress(true));
        // Without a simulation the marker is hidden as well.
        opponentProgressionSlider->SetShown(host && host->IsGhostAvailable());
    }
}

void GhostInfoSetter::OnFrame() {
    const SimulationManager* host = SimulationManager::Instance();
    // Leaves the last texts and visibility as they are while no simulation exists.
    if (!host) {
        return;
    }
    const GhostDataPair* ghost = host->GhostData.get();
    if (infoUi) {
        infoUi->SetActive(ghost != nullptr);
    }
    if (ghost) {
        Misc::SafeSetText(timeText, Util::TimeString(ghost->Result().Time, Util::TimeFormat::RaceTime, true));
        Misc::SafeSetText(nameText, ghost->RaceData.PlayerInfo.Nick);
        Misc::SafeSetText(missedFlagText, std::to_string(ghost->Result().MissedFlagCount));
    }
}

void TrackNameSetter::OnFrame() {
    const SimulationManager* host = SimulationManager::Instance();
    const auto* track = host ? Use<TrackList>().FindIdentifierForTrackName(host->GetTrack().TrackName) : nullptr;
    // Comparing the keys means the label is written only when the track's name differs from the
    // one it shows.
    if (track && trackNameText && trackNameText->Source().Key() != track->LocalizedTrackName.Key()) {
        trackNameText->SetText(track->LocalizedTrackName);
    }
}

} // namespace vellora
