#pragma once

#include "engine/scene/Component.h"
#include "framework/tracks/TrackList.h"

namespace vellora {

/// Takes the player from the menus into the tutorial race.
class TutorialLevelSelector final : public engine::Component {
public:
    explicit TutorialLevelSelector(TrackIdentifier track) : MandatoryTutorialTrackIdentifier(std::move(track)) {}

    /// A load that fails ends in the main menu.
    void LoadTutorialLevel();
    void SetMandatoryTutorialDone();

    const TrackIdentifier MandatoryTutorialTrackIdentifier;
};

/// Loads the tutorial whenever the menu's phase of that name begins.
void BuildTutorialLoader(engine::SceneObject& root);

} // namespace vellora
