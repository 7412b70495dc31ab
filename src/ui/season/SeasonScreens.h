#pragma once

namespace vellora {

namespace engine {
class SceneObject;
} // namespace engine

/// With the pop-up that confirms a claim.
void BuildSkiPassView(engine::SceneObject& root);

/// The trophies of the race, and the tier that they may have completed.
void BuildRewardsView(engine::SceneObject& root);
/// The last screen of a race: another run, another track or the menu.
void BuildNextRaceView(engine::SceneObject& root);

} // namespace vellora
