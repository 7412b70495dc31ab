/*
 * Copies loading state into widgets by asking for it on each frame, so the loaders need not know
 * of any screen. A tip is chosen on enabling, while the track's picture and name change only with
 * the track.
 */
#include "ui/menus/loading/LoadingInfo.h"

#include "engine/platform/Random.h"
#include "framework/Systems.h"
#include "framework/startup/Startup.h"
#include "race/flow/SceneLoader.h"
#include "ui/menus/MenuParts.h"

namespace vellora {

void StartupInfoSetter::OnFrame() {
    progressBar->SetProgress(Systems::Get().Startup->Progress());
}

void LoadingInfoSetter::OnEnable() {
    if (infoTextLocalized && !infos.empty()) {
        // Relies on an upper bound that is itself left out: seven tips need indices 0 to 6.
        const int tip = Use<engine::Random>().Range(0, static_cast<int>(infos.size()));
        infoTextLocalized->SetText(infos[static_cast<std::size_t>(tip)]);
    }
    UpdateUI();
}

void LoadingInfoSetter::OnDisable() {
    shownTrack.clear();
    if (trackVisual) {
        trackVisual->SetPicture(nullptr);
    }
}

void LoadingInfoSetter::UpdateUI() {
    const SceneLoader& loader = *Systems::Get().SceneLoader;
    // Without a progress value the bar counts as full.
    const float progress = loader.LoadProgress().value_or(1.0f);
    progressBar->SetProgress(progress);
    // The anchor is a fraction of the parent's width, so a progress of 0.25 puts the marker a
    // quarter of the way along.
    progressBarSlider->SetAnchor({progress, 1.0f}).SetPivot(Anchor::Bottom);

    // Runs each frame, so the name check keeps the thumbnail from being requested again. OnDisable
    // clears `shownTrack`, which makes the next visit fetch it anew even for the same track.
    if (const auto& track = loader.CurrentlyLoadingtrackIndentifier(); track && track->TrackName != shownTrack) {
        shownTrack = track->TrackName;
        ShowThumbnail(*trackVisual, track->Thumbnail);
        trackNameText->SetText(track->LocalizedTrackName);
    }
}

} // namespace vellora
