/*
 * Adds one named object for each group of permanent screens and passes along the function that
 * fills it. No pointer to a screen is stored in game.Root here. A further screen needs a function
 * that takes the SceneObject, or a lambda like the one for ExclusiveUIKeeper.
 */
#include "app/scenes/MenuScene.h"
#include "app/setup/Setup.h"
#include "ui/account/AccountScreens.h"
#include "ui/common/components/ExclusiveUIKeeper.h"
#include "ui/customization/thumbnails/ThumbnailStage.h"
#include "ui/debug/DebugViews.h"
#include "ui/menus/news/NewsView.h"
#include "ui/menus/notices/SavedDataNotices.h"
#include "ui/menus/settings/SettingsView.h"
#include "ui/race/RaceNotices.h"
#include "ui/tutorial/TutorialLevelSelector.h"

namespace vellora {

void SetUpScreens(Composition& game) {
    game.AddObject("Thumbnails", BuildThumbnailStage);
    game.AddObject("Menus", BuildMenuScene);
    game.AddObject("RaceNotices", BuildRaceNotices);
    game.AddObject("SavedDataNotices", BuildSavedDataNotices);
    game.AddObject("SettingsScreen", BuildSettingsView);
    game.AddObject("AccountScreens", BuildAccountScreens);
    game.AddObject("NewsScreen", BuildNewsView);
    game.AddObject("DebugScreens", BuildDebugViews);
    game.AddObject("ExclusiveUI", [](engine::SceneObject& root) { root.Add<ExclusiveUIKeeper>(); });
    game.AddObject("TutorialLoader", BuildTutorialLoader);
}

} // namespace vellora
