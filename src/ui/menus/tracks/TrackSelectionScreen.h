#pragma once

#include "engine/widgets/Box.h"
#include "engine/widgets/Label.h"
#include "framework/Signals.h"

namespace vellora {

class ChallengesUIController;
class MissedFlagCounter;
class TrackSelectionScrollView;
struct RaceResult;
struct TrackIdentifier;

/// Switches the look of one medal.
class TrackSelectionTrophiesHolder final : public engine::Component {
public:
    void SetStatus(bool hasBeaten) { (hasBeaten ? timeBeaten : timeUnbeaten).Raise(); }

    Event<> timeBeaten;
    Event<> timeUnbeaten;
};

/// Shows the flag of the track that was last posted to the global data store, in the box on its object.
class CurrentTrackFlag final : public engine::Component {
public:
    void UpdateFlag() const;

private:
    void OnEnable() override { UpdateFlag(); }
};

/// The details of the track that the carousel shows.
class TrackSelectionScreen final : public engine::Component {
public:
    /// Null for the random card.
    const TrackIdentifier* CurrentTrack() const { return _selectedTrack; }
    /// Also posts the track to the global data store; an empty one for null.
    void SetCurrentTrack(const TrackIdentifier* track);
    void SelectionIndexChanged(int index);
    void UpdateUI();

    Event<const TrackIdentifier*> SelectedTrackChanged;

    engine::Ref<TrackSelectionScrollView> scrollView;
    engine::Ref<ChallengesUIController> challengesController;
    engine::LocalizedString randomName;
    engine::Ref<engine::Box> flag;
    engine::Ref<engine::Label> trackName, trackTimeBronze, trackTimeSilver, trackTimeGold, personalTime;
    engine::Ref<MissedFlagCounter> missedGate;
    engine::Ref<TrackSelectionTrophiesHolder> trophiesBronze, trophiesSilver, trophiesGold;
    engine::Ref<engine::Widget> leaderboardSwitchCanvas;
    engine::Ref<engine::Widget> personalBestHolder, timeTrackChallengesHolder;
    /// Sent at every change of the track.
    std::optional<Signal> signalSender;

private:
    void OnEnable() override;
    void ShowTrack(const TrackIdentifier& track);
    void ShowRandomCard();
    void ShowPersonalBest(const RaceResult& best);

    const TrackIdentifier* _selectedTrack = nullptr;
};

} // namespace vellora
