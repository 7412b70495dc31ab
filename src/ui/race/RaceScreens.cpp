#include "ui/race/RaceScreens.h"

#include "ui/challenges/ChallengeViews.h"
#include "ui/season/SeasonScreens.h"
#include "ui/setup/SkiSetupView.h"

namespace vellora {

void BuildRaceScreens(engine::SceneObject& sceneRoot) {
    auto& root = sceneRoot.CreateChild("Screens");
    BuildPreRaceView(root);
    BuildSkiSetupView(root);
    BuildHudView(root);
    BuildCountdownView(root);
    BuildRewindView(root);
    BuildPauseControl(root);
    BuildPauseView(root);
    BuildRewardsView(root);
    BuildRaceChallengesView(root);
    BuildNextRaceView(root);
}

engine::Canvas& RaceScreen(Parent parent, std::string name, ActiveDuring phases, ScreenLayer layer) {
    auto& screen = Screen(parent, std::move(name), std::move(phases), layer);
    screen.Object().Get<ActiveInPhase>()->OutroAnimationDurationSeconds = 0.0f;
    return screen;
}

} // namespace vellora
