#pragma once

#include "engine/widgets/controls/Button.h"

namespace vellora {

class TrackSelectionScrollView;
struct TrackIdentifier;

/// Starts a quick race on the carousel's track, from the button on its object.
class TrackSelectionGoButton final : public engine::Component {
public:
    explicit TrackSelectionGoButton(TrackSelectionScrollView& carousel);

    /// The random card draws among the tracks that can be started, and does nothing when there is none.
    void LoadSelectedTrack();
    void SelectionChanged(int index);

private:
    void OnEnable() override;
    const TrackIdentifier* DrawTrack() const;

    engine::Ref<TrackSelectionScrollView> scrollView;
};

} // namespace vellora
