/*
 * Shows the details of the track selected in the carousel: its flag, name, medal times, personal
 * best and challenges. A change of selection first stores and posts the track, then tells the
 * listeners, and redraws the widgets last. A null track is the random card, for which the parts
 * that belong to one track are hidden and the times emptied.
 */
#include "ui/menus/tracks/TrackSelectionScreen.h"

#include "framework/Systems.h"
#include "framework/tracks/TrackList.h"
#include "simulation/RaceResult.h"
#include "ui/challenges/ChallengesUIController.h"
#include "ui/common/kit/Texts.h"
#include "ui/menus/MenuParts.h"
#include "ui/menus/tracks/TrackSelectionScrollView.h"
#include "ui/race/hud/MissedFlagCounter.h"

namespace vellora {

void CurrentTrackFlag::UpdateFlag() const {
    if (auto* image = Object().Get<engine::Box>()) {
        ShowFlag(*image, Systems::Get().GlobalData.Peek<TrackIdentifier>());
    }
}

void TrackSelectionScreen::OnEnable() {
    WhileEnabled(scrollView->OnSelectionIndexChanged.Subscribe(*this, &TrackSelectionScreen::SelectionIndexChanged));
    // The event may have been raised before this screen was enabled, so the current card is taken
    // over at once.
    SelectionIndexChanged(scrollView->CurrentIndex());
}

void TrackSelectionScreen::SelectionIndexChanged(int /*index*/) {
    SetCurrentTrack(scrollView->SelectedIdentifier());
    UpdateUI();
}

void TrackSelectionScreen::SetCurrentTrack(const TrackIdentifier* track) {
    _selectedTrack = track;
    Systems& systems = Systems::Get();
    // Posted before the event, so that listeners already find the new track in the store. The
    // random card posts an empty one, which replaces the track selected before it.
    systems.GlobalData.Post(track ? *track : TrackIdentifier());
    SelectedTrackChanged.Raise(track);
    if (signalSender) {
        systems.Signals.Send(*signalSender);
    }
}

void TrackSelectionScreen::UpdateUI() {
    challengesController->SetFilterTrack(_selectedTrack);
    const bool isTrack = _selectedTrack != nullptr;
    // Both are switched, since an opacity of zero only makes it invisible.
    leaderboardSwitchCanvas->SetOpacity(isTrack ? 1.0f : 0.0f).SetInteractable(isTrack);
    flag->SetShown(isTrack);
    personalBestHolder->SetShown(isTrack);
    timeTrackChallengesHolder->SetShown(isTrack);
    if (isTrack) {
        ShowTrack(*_selectedTrack);
    } else {
        ShowRandomCard();
    }
}

void TrackSelectionScreen::ShowRandomCard() {
    trackName->SetText(randomName);
    for (const auto& time : {trackTimeBronze, trackTimeSilver, trackTimeGold, personalTime}) {
        time->SetText("");
    }
    // An empty result counts as never finished, which hides the missed flags and puts out the
    // medals.
    ShowPersonalBest({});
}

void TrackSelectionScreen::ShowTrack(const TrackIdentifier& track) {
    const RaceResult best = PersonalBestOn(track.TrackName);
    ShowFlag(*flag, track);
    trackName->SetText(track.LocalizedTrackName);
    trackTimeBronze->SetText(track.TrackSoReference.BronzeTime.ToString());
    trackTimeSilver->SetText(track.TrackSoReference.SilverTime.ToString());
    trackTimeGold->SetText(track.TrackSoReference.GoldTime.ToString());
    // As the opponent card says it: a time of zero is a course never finished.
    personalTime->SetText(best.Time == Racetime() ? Text("Tracks: No Time") : Verbatim(best.Time.ToString()));
    ShowPersonalBest(best);
}

void TrackSelectionScreen::ShowPersonalBest(const RaceResult& best) {
    // A time of zero must not count as a best, or it would beat each medal.
    const bool hasFinished = best.Time != Racetime();
    personalTime->SetOpacity(hasFinished ? 1.0f : 0.35f);
    missedGate->Object().SetActive(hasFinished);
    missedGate->SetMissedFlags(best.MissedFlagCount);
    const auto beats = [&](Racetime Track::*medal) {
        // The test of hasFinished has to come first: for the random card `_selectedTrack` is null
        // and must not be read. A time equal to the medal's is enough, so with medals at 60, 55
        // and 50 seconds a best of 55 lights bronze and silver.
        return hasFinished && best.Time <= _selectedTrack->TrackSoReference.*medal;
    };
    trophiesBronze->SetStatus(beats(&Track::BronzeTime));
    trophiesSilver->SetStatus(beats(&Track::SilverTime));
    trophiesGold->SetStatus(beats(&Track::GoldTime));
}

} // namespace vellora
