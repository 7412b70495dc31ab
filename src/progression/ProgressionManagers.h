#pragma once

#include "progression/inventory/InventoryManager.h"
#include "progression/news/Newsfeed.h"
#include "progression/profile/PlayerProfileManager.h"
#include "progression/rewards/Progression.h"
#include "progression/rewards/RaceRewardsTracker.h"
#include "progression/seasons/GameData.h"
#include "progression/seasons/SeasonManager.h"

namespace vellora {

class Systems;

/// The managers of the player's progress. They refer to one another, so they are built together, and entered in
/// `systems`. Initialise them after the services, in the order profiles, game data, inventory, seasons, news.
struct ProgressionManagers {
    ProgressionManagers(Systems& systems, ServiceRegistry& services, engine::Assets& assets,
                        engine::Localization& localization, const engine::Clock& clock);

    vellora::Progression Progression;
    vellora::GameData GameData;
    InventoryManager Inventory;
    PlayerProfileManager Profiles;
    SeasonManager Seasons;
    RaceRewardsTracker RewardsTracker;
    Newsfeed News;
};

} // namespace vellora
