#include "app/setup/Setup.h"
#include "ui/race/RaceNotices.h"

namespace vellora {

void SetUpScreens(Composition& game) {
    game.AddObject("RaceNotices", BuildRaceNotices);
}

} // namespace vellora
