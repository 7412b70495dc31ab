/*
 * Builds the menu scene around one readable course. That course is loaded first, because the stage
 * and the track selection are made from it; the stage comes next, because the main menu and the
 * customization view are handed it. The remaining views need only the root.
 */
#include "app/scenes/MenuScene.h"

#include "engine/assets/Assets.h"
#include "engine/scene/World.h"
#include "framework/tracks/TrackList.h"
#include "framework/tracks/course/Course.h"
#include "ui/challenges/ChallengeViews.h"
#include "ui/customization/CustomizationView.h"
#include "ui/menus/MenuScreens.h"
#include "ui/menus/stage/MenuStage.h"
#include "ui/season/SeasonScreens.h"

namespace vellora {
namespace {

/// The first course that can be read, so that one damaged file does not keep the player from the others.
std::shared_ptr<const Course> LoadMenuCourse(engine::World& world) {
    for (const TrackIdentifier& track : world.Use<TrackList>().TrackIdentifiers()) {
        if (track.IsTutorial) {
            continue;
        }
        // A null result means that this course could not be loaded, and the loop goes on to the
        // next in the list's order.
        if (auto course = world.Use<engine::Assets>().LoadNow<Course>(track.TrackReference).Result()) {
            return course;
        }
    }
    // Reached also when the list is empty or holds nothing but tutorials, as those are skipped
    // above. No menu object has been made by then.
    throw std::runtime_error("none of the courses can be read");
}

} // namespace

void BuildMenuScene(engine::SceneObject& root) {
    const auto course = LoadMenuCourse(root.GetWorld());
    const MenuStage stage = BuildMenuStage(root, course);
    BuildStartupView(root);
    BuildMainMenuView(root, stage);
    BuildTrackSelectionView(root, *course);
    BuildCustomizationView(root, stage);
    BuildMatchmakingViews(root);
    BuildGhostDownloadViews(root);
    BuildChallengesView(root);
    BuildSkiPassView(root);
    BuildLoadingView(root);
}

} // namespace vellora
