#include "app/setup/Setup.h"
#include "engine/localization/Localization.h"
#include "framework/startup/Startup.h"
#include "progression/ProgressionManagers.h"
#include "progression/rewards/RaceRewardHandler.h"
#include "services/backend/ServiceRegistry.h"

namespace vellora {

void SetUpProgression(Composition& game) {
    auto& managers = game.Make<ProgressionManagers>(game.Root, game.Use<ServiceRegistry>(), game.Use<engine::Assets>(),
                                                    game.Use<engine::Localization>(), game.Use<engine::Clock>());
    game.World.Provide<IPlayerOutfit>(managers.Profiles);
    game.World.Provide(managers.RewardsTracker);
    game.Provide<RaceRewardHandler>(RaceRewardHandler::Read(game.Use<engine::Folders>().Content()));

    game.StartupComponents[StartupStep::PlayerProfile] = &managers.Profiles;
    game.StartupComponents[StartupStep::GameData] = &managers.GameData;
    game.StartupComponents[StartupStep::Inventory] = &managers.Inventory;
    game.StartupComponents[StartupStep::Season] = &managers.Seasons;
    game.Root.Startup->IsTutorialDue = [&managers] { return !managers.Profiles.Profile().TutorialFirstRaceDone; };
    game.AfterStartup[CompletionStep::Newsfeed] = [&managers] { managers.News.Initialize(); };
}

} // namespace vellora
