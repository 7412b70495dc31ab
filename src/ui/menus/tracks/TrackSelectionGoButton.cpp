/*
 * Follows the carousel's selection to decide whether the button can be pressed, and starts a quick
 * race when it is. A card without a track stands for a random one, which is drawn only at the
 * moment of the start.
 */
#include "ui/menus/tracks/TrackSelectionGoButton.h"

#include "engine/platform/Random.h"
#include "framework/Systems.h"
#include "framework/tracks/TrackList.h"
#include "ghost/GhostDataPair.h"
#include "ui/menus/RaceLaunch.h"
#include "ui/menus/tracks/TrackSelectionScrollView.h"

namespace vellora {

TrackSelectionGoButton::TrackSelectionGoButton(TrackSelectionScrollView& carousel) : scrollView(carousel) {}

void TrackSelectionGoButton::OnEnable() {
    WhileEnabled(scrollView->OnSelectionIndexChanged.Subscribe(*this, &TrackSelectionGoButton::SelectionChanged));
    // The selection may have changed while the button was disabled, so its state is brought up to
    // date without waiting for an event.
    SelectionChanged(scrollView->CurrentIndex());
}

void TrackSelectionGoButton::SelectionChanged(int /*index*/) {
    const TrackIdentifier* track = scrollView->SelectedIdentifier();
    // The random card keeps the button usable, even where the draw then finds no track.
    Object().Get<engine::Button>()->SetInteractable(!track || !track->IsUnderConstruction);
}

void TrackSelectionGoButton::LoadSelectedTrack() {
    const TrackIdentifier* selected = scrollView->SelectedIdentifier();
    if (const TrackIdentifier* track = selected ? selected : DrawTrack()) {
        // Cleared before the launch, so that a ghost path left in the global data does not reach
        // the quick race.
        Systems::Get().GlobalData.Clear(GhostDataPair::GlobalGhostPathKey);
        LoadQuickRace(*track);
    }
}

const TrackIdentifier* TrackSelectionGoButton::DrawTrack() const {
    std::vector<const TrackIdentifier*> tracks = scrollView->GetAllTrackIdentifiers();
    std::erase_if(tracks, [](const TrackIdentifier* track) { return track->IsUnderConstruction; });
    // Without this there would be no valid index to draw.
    if (tracks.empty()) {
        return nullptr;
    }
    return tracks[static_cast<std::size_t>(Use<engine::Random>().Range(0, static_cast<int>(tracks.size())))];
}

} // namespace vellora
