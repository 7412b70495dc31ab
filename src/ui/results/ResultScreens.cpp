/*
 * Builds the results views under one root in the order their arguments demand: sharing, then the
 * finish screen, then the leaderboard.
 */
#include "ui/results/ResultScreens.h"

namespace vellora {

void BuildResultScreens(engine::SceneObject& sceneRoot, const Course& course) {
    auto& root = sceneRoot.CreateChild("Results");
    TakeScreenshot& screenshot = BuildShareViews(root, course);
    RaceFinishScreen& finish = BuildFinishView(root, screenshot);
    BuildRaceLeaderboardView(root, finish, course);
    BuildTutorialCompleteView(root);
}

} // namespace vellora
