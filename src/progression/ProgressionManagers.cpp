/*
 * Builds the managers of progress as one group and enters most of them in `systems` for the rest
 * of the game. `systems` gets plain pointers to the members, so this object has to stay where it
 * was built for as long as they are used.
 */
#include "progression/ProgressionManagers.h"

#include "engine/platform/Folders.h"
#include "framework/Systems.h"
#include "progression/customization/DefaultPlayerLoadout.h"
#include "services/backend/ServiceRegistry.h"

namespace vellora {

ProgressionManagers::ProgressionManagers(Systems& systems, ServiceRegistry& services, engine::Assets& assets,
                                         engine::Localization& localization, const engine::Clock& clock)
    : GameData(services, clock, systems.Config), Inventory(services, assets, GameData),
      Profiles({services, localization, clock, Seasons, Inventory, Progression},
               DefaultPlayerLoadout::Read(services.Environment().Folders.Content())),
      Seasons(assets, clock, GameData, Progression, Profiles), RewardsTracker(systems, Profiles),
      News(services, clock, systems) {
    Season::RegisterAll(assets, services.Environment().Folders.Content());
    systems.Progression = &Progression;
    systems.GameData = &GameData;
    systems.InventoryManager = &Inventory;
    systems.PlayerProfileManager = &Profiles;
    systems.SeasonManager = &Seasons;
    systems.Newsfeed = &News;
}

} // namespace vellora
