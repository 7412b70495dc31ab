#include "app/scenes/MenuScene.h"
#include "app/setup/Setup.h"
#include "ui/race/RaceNotices.h"

namespace vellora {

void SetUpScreens(Composition& game) {
    game.AddObject("Menus", BuildMenuScene);
    game.AddObject("RaceNotices", BuildRaceNotices);
}

} // namespace vellora
