#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/phases/GamePhase.h"
#include "framework/util/TimeSince.h"

namespace vellora {

struct TrackIdentifier;

namespace Challenges {
class Challenge;
} // namespace Challenges

/// Lists the daily, the weekly and the permanent challenges, one entry after another, with the open ones of each
/// group before those that are met.
class ChallengesUIController final : public engine::Component {
public:
    struct Group {
        /// The parent of its header and its entries. Groups may share one.
        engine::Ref<engine::SceneObject> Root;
        /// Optional.
        engine::Template Header;
    };

    /// Starts the list anew.
    void ShowChallengeProgress();
    /// Leaves out what counts only on other tracks; null lists all.
    void SetFilterTrack(const TrackIdentifier* track);
    /// Whatever their tracks.
    int CalculateNumChallengesToShow() const;

    Group Daily, Weekly, Permanent;
    /// Puts a `ChallengeProgressUI` on its root.
    engine::Template ProgressUpdateTemplate;
    float timeBetweenRevealsSeconds = 0;
    bool OnlyShowChallengesWithProgressThisRace = false;
    /// While a track is loaded, it takes the place of the filter track.
    bool UseCurrentTrackAsFilterTrack = false;
    /// Requested in place of a list that would be empty.
    std::optional<GamePhase> AdvanceToGamePhaseIfNoProgress;
    /// Overrides each challenge's own unless it is negative; 0 shows the bars without moving them.
    float ProgressFillDurationSeconds = -1;

private:
    /// `Yield` when something was shown, so that the next has to wait.
    enum class RevealControlFlow { Continue, Yield };

    struct Item {
        const Group* In;
        /// Null for the group's header.
        const Challenges::Challenge* Challenge;
    };

    void OnEnable() override;
    void OnFrame() override { RevealWhatIsDue(); }

    void SortChallenges();
    void RevealWhatIsDue();
    RevealControlFlow Reveal(const Item& item);
    bool IsListed(const Challenges::Challenge& challenge) const;
    bool CountsOnFilterTrack(const Challenges::Challenge& challenge) const;

    /// The track's name.
    std::string FilterTrack;
    std::vector<Item> sortedChallenges;
    std::size_t nextRevealIndex = 0;
    TimeSince elapsedTimeSinceLastReveal = TimeSince::Never();
    /// The headers and entries that have been made.
    std::vector<engine::Ref<engine::SceneObject>> progressUpdates;
};

} // namespace vellora
